#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/PrefFile.h"

namespace engine {

class PrefWriter;

/// The preference store: integer, float and string values under string keys,
/// kept in one file in the game's data folder.
///
/// All calls come from the game's main thread. Changes live in memory until
/// handed to disk: flushAsync() at the end of a frame passes a snapshot to a
/// writer thread, flush() writes at once and waits. A write never leaves a
/// torn file: the file holds the content of one complete flush, old or new,
/// whatever happens during the write (see AtomicFile::replace). Each
/// successful flush also refreshes the last-good copy "prefs.bak".
///
/// Opening a damaged or unreadable file (also a pipe, a device or a file
/// beyond maxFileSize in its place) never loses it: it is renamed to
/// "prefs.corrupt-YYYYMMDD-HHMMSS" (local time), one error line names it,
/// and the store starts from the last-good copy, or empty without one.
/// Temporary files a crash left beside the store are removed on opening.
class PrefStore {
  public:
    enum class Kind { Int, Float, String };
    /// The largest file the store reads (far above any save the game
    /// writes); a larger one is set aside like a damaged file.
    static constexpr std::size_t maxFileSize = 64u << 20;
    /// Thrown by a set that would make the file larger than maxFileSize,
    /// which the store could not read back; the value is not stored.
    class TooLarge : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    /// Opens the store kept in `folder` (created when missing), reading its file.
    explicit PrefStore(std::filesystem::path folder);
    /// Flushes synchronously, then stops the writer thread.
    ~PrefStore();

    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool hasKey(const std::string& key) const;
    std::optional<Kind> kindOf(const std::string& key) const;

    /// The value, or `fallback` when the key is absent or holds another kind.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    /// Stores the value, replacing whatever the key held, of any kind.
    /// Throws TooLarge, changing nothing, when the file would outgrow
    /// maxFileSize.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Every key, sorted bytewise.
    std::vector<std::string> keys() const;
    /// The value as text exactly as stored: an int in decimal, a float in the
    /// shortest form that reads back exactly, a string as it is; "" when absent.
    std::string formatted(const std::string& key) const;

    /// End of frame: if anything changed since the last hand-over, snapshot
    /// and hand it to the writer thread; never waits on the disk. Writes
    /// come at most every PrefWriter::spacing; while a snapshot waits for
    /// its turn, later changes wait in memory for the next hand-over. A failed
    /// background write is logged once per run of failures and tried again
    /// with the next change, flush() or the destructor, and in the
    /// background every retryFrames calls while it keeps failing.
    void flushAsync();
    /// Calls of flushAsync (about two seconds of frames) between retries of
    /// a failed write.
    static constexpr int retryFrames = 120;
    /// Why the last write failed, in a player's words ("the disk is full"),
    /// or empty while writing works. Nothing already on disk is removed
    /// meanwhile: the previous file stays until a write succeeds.
    std::string saveProblem() const;
    /// Writes every change now and waits. False, with one error line in the
    /// log, when the write failed; the old file is kept then.
    bool flush();

    /// The size of the file the current values make, in bytes.
    std::size_t fileSize() const;

    /// The store's file.
    const std::filesystem::path& file() const { return file_; }

  private:
    void load();
    void changed();
    void put(const std::string& key, PrefValue value);
    void take(PrefEntries entries);
    template <class T>
    const T* find(const std::string& key) const;

    std::filesystem::path file_;
    std::filesystem::path backup_;
    PrefEntries entries_;
    std::size_t entryBytes_ = 0;    // the entries' share of fileSize()
    std::uint64_t generation_ = 0;  // counts changes; 0 is what was loaded
    std::uint64_t handedOver_ = 0;  // generation last given to the writer
    int framesSinceRetry_ = 0;
    std::unique_ptr<PrefWriter> writer_;
};

}  // namespace engine
