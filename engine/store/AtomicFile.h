#pragma once

// Whole-file reads and crash-safe replacement of a file, for the preference
// store. POSIX only.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::AtomicFile {

/// Replaces `target` with `content` so that a crash or power loss at any
/// moment leaves either the old file or the complete new one: the content
/// goes to `target` + ".tmp" in the same folder, every write is checked, the
/// file is synced, then renamed over `target`. The rename is durable only
/// once syncFolder() has returned. On failure `target` is untouched, the
/// temporary file removed and `failure` says what failed.
/// What a failed write reports: the system's error number and a sentence
/// naming the step and the file.
struct Failure {
    int code = 0;
    std::string text;
};

bool replace(const std::filesystem::path& target, std::string_view content, Failure& failure);

/// Syncs a folder so that renames inside it survive a power loss.
bool syncFolder(const std::filesystem::path& folder, Failure& failure);

enum class ReadResult { Ok, Missing, Failed };

/// Reads a whole regular file of at most `maxSize` bytes. Missing means
/// there is no file of that name; Failed that it exists but could not be
/// read, is not a regular file (a pipe, a device, a folder) or is larger
/// (`error` says why). Never blocks on a pipe, never reads past `maxSize`.
ReadResult read(const std::filesystem::path& file, std::string& content, std::string& error,
                std::size_t maxSize);

/// Removes the temporary file replace() leaves beside `target` when the
/// process died during a write. Call only while nothing writes `target`.
void removeLeftover(const std::filesystem::path& target);

}  // namespace engine::AtomicFile
