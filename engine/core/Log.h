#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// The engine log: plain lines, normal or error, nothing else. Lines go to
/// standard error until the log is given a file; from then on every line
/// goes to the file and standard error carries the errors only. Tests may
/// install a sink to read what was logged. Any thread may log.
namespace Log {

void info(std::string_view line);
void error(std::string_view line);

/// Replaces where lines go (nullptr restores standard error). The sink gets
/// the line and whether it is an error. Not thread-safe against concurrent
/// logging; install it before starting threads.
using Sink = std::function<void(std::string_view line, bool isError)>;
void setSink(Sink sink);

/// Writes the log into `file` from now on (emptied first), errors also on
/// standard error, and every line there too when `mirror`. False, with the
/// log left on standard error, when the file cannot be opened.
bool writeTo(const std::filesystem::path& file, bool mirror);
/// Closes the log's file: lines go to standard error again.
void closeFile();

}  // namespace Log
}  // namespace engine
