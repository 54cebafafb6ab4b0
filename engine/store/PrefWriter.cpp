#include "engine/store/PrefWriter.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace {

/// A failed write's cause as a player would say it.
std::string reasonOf(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
            return "the disk is read-only";
        case EACCES:
        case EPERM:
            return "the save folder may not be written";
        case EFBIG:
            return "the save is too large for the disk";
        default: {
            std::string cause = std::strerror(code);
            // The cause follows a colon, so its first letter is lowered. The cast is needed
            // because tolower() is undefined for negative values.
            if (!cause.empty())
                cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
            return "the disk reports an error: " + cause;
        }
    }
}

}  // namespace

// thread_ is declared last, so every member run() touches exists before the thread starts.
PrefWriter::PrefWriter(std::filesystem::path file, std::filesystem::path backup)
    : file_(std::move(file)), backup_(std::move(backup)), thread_([this] { run(); }) {}

PrefWriter::~PrefWriter() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the lock; otherwise run() could miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefWriter::post(std::uint64_t generation, PrefEntries snapshot) {
    {
        std::lock_guard lock(queueMutex_);
        // If generation 5 still waits when 6 arrives, only 6 reaches the disk.
        pending_ = Snapshot{generation, std::move(snapshot)};
    }
    wake_.notify_one();
}

bool PrefWriter::holding() {
    std::lock_guard lock(queueMutex_);
    return pending_.has_value();
}

bool PrefWriter::writeNow(std::uint64_t generation, const PrefEntries& entries) {
    {
        std::lock_guard lock(queueMutex_);
        // This call covers the waiting snapshot, so it is dropped. The queue lock is released
        // before the disk lock is taken, as in run(), so the two are never held together.
        if (pending_ && pending_->generation <= generation) pending_.reset();
    }
    std::lock_guard disk(diskMutex_);
    if (written_ >= generation) return true;
    return write(generation, entries, false);
}

std::string PrefWriter::problem() const {
    // Asked every frame; while writing works nothing needs the lock.
    if (!hasProblem_.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(problemMutex_);
    return problem_;
}

bool PrefWriter::write(std::uint64_t generation, const PrefEntries& entries, bool background) {
    std::string content = PrefFile::encode(entries);
    AtomicFile::Failure error;
    // The main file first: once it is renamed the flush has happened; the
    // copy only matters if the main file is later found damaged.
    bool ok = AtomicFile::replace(file_, content, error) && AtomicFile::replace(backup_, content, error) &&
              AtomicFile::syncFolder(file_.parent_path(), error);
    if (ok) {
        written_ = generation;
        if (failing_ && background) Log::info("preference store: writing works again");
    } else if (!background || !failing_) {
        // A failing disk stays failing for many frames; the background
        // writer says so once, a synchronous flush every time.
        Log::error("preference store: flush failed, the previous file is kept (" + error.text + ")");
    }
    failing_ = !ok;
    std::lock_guard lock(problemMutex_);
    problem_ = ok ? std::string() : reasonOf(error.code);
    hasProblem_.store(!ok, std::memory_order_release);
    return ok;
}

void PrefWriter::run() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Stopping writes what waits at once; a flush meanwhile may take it.
        wake_.wait_until(lock, nextWrite_, [this] { return stopping_; });
        if (!pending_) {
            if (stopping_) return;
            continue;  // a flush took the snapshot while it waited its turn
        }
        Snapshot snapshot = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        {
            std::lock_guard disk(diskMutex_);
            if (snapshot.generation > written_) write(snapshot.generation, snapshot.entries, true);
        }
        lock.lock();
        nextWrite_ = std::chrono::steady_clock::now() + spacing;
    }
}

}  // namespace engine
