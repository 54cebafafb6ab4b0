#include "engine/store/PrefWriter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {

PrefWriter::PrefWriter(std::filesystem::path file, std::filesystem::path backup)
    : file_(std::move(file)), backup_(std::move(backup)), thread_([this] { run(); }) {}

PrefWriter::~PrefWriter() {
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefWriter::post(std::uint64_t generation, PrefEntries snapshot) {
    {
        std::lock_guard lock(queueMutex_);
        pending_ = Snapshot{generation, std::move(snapshot)};
    }
    wake_.notify_one();
}

bool PrefWriter::writeNow(std::uint64_t generation, const PrefEntries& entries) {
    {
        std::lock_guard lock(queueMutex_);
        if (pending_ && pending_->generation <= generation) pending_.reset();
    }
    std::lock_guard disk(diskMutex_);
    if (written_ >= generation) return true;
    return write(generation, entries, false);
}

bool PrefWriter::write(std::uint64_t generation, const PrefEntries& entries, bool background) {
    std::string content = PrefFile::encode(entries);
    std::string error;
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
        Log::error("preference store: flush failed, the previous file is kept (" + error + ")");
    }
    failing_ = !ok;
    return ok;
}

void PrefWriter::run() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (pending_) {
            Snapshot snapshot = std::move(*pending_);
            pending_.reset();
            lock.unlock();
            {
                std::lock_guard disk(diskMutex_);
                if (snapshot.generation > written_) write(snapshot.generation, snapshot.entries, true);
            }
            lock.lock();
        } else {
            return;
        }
    }
}

}  // namespace engine
