#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/store/PrefFile.h"

namespace engine {

/// Puts snapshots of the preference store on disk, either on its own thread
/// (post) or on the caller's (writeNow). Each snapshot carries the store's
/// change count; a snapshot older than what is already on disk is never
/// written, so a late background write cannot undo a newer synchronous one.
/// Every successful write also refreshes the last-good copy.
///
/// Background writes come at least `spacing` apart: each flushes the disk
/// three times, and a game that changes something every few frames (a fast
/// headless battle most of all) would otherwise keep the disk and the CPU
/// busy with saves no one reads. A change waits at most about two spacings.
class PrefWriter {
  public:
    static constexpr std::chrono::milliseconds spacing{100};

    PrefWriter(std::filesystem::path file, std::filesystem::path backup);
    /// Writes a snapshot still waiting, then stops the thread.
    ~PrefWriter();

    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    /// Hands a snapshot to the thread, replacing one that waits. Returns at
    /// once; the caller only waits while another call hands over or takes.
    void post(std::uint64_t generation, PrefEntries snapshot);
    /// Whether a posted snapshot still waits for its turn: one posted now
    /// would only replace it, so a caller may keep its copy for later.
    bool holding();

    /// Writes `entries` unless that generation is on disk already, waiting
    /// for a background write in progress. False when the write failed.
    bool writeNow(std::uint64_t generation, const PrefEntries& entries);

    /// Why the last write failed, in a player's words ("the disk is full"),
    /// or empty once a write has succeeded. Never waits on the disk.
    std::string problem() const;

  private:
    struct Snapshot {
        std::uint64_t generation;
        PrefEntries entries;
    };

    /// Call with diskMutex_ held.
    bool write(std::uint64_t generation, const PrefEntries& entries, bool background);
    void run();

    std::filesystem::path file_;
    std::filesystem::path backup_;

    std::mutex diskMutex_;       // held for the whole of a write
    std::uint64_t written_ = 0;  // generation on disk; guarded by diskMutex_
    bool failing_ = false;       // the last write failed; guarded by diskMutex_

    mutable std::mutex problemMutex_;  // guards problem_ alone
    std::string problem_;
    std::atomic<bool> hasProblem_{false};  // problem_ is not empty

    std::mutex queueMutex_;  // guards pending_ and stopping_
    std::condition_variable wake_;
    std::optional<Snapshot> pending_;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point nextWrite_;  // no background write before this
    std::thread thread_;
};

}  // namespace engine
