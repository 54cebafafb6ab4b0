#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/store/PrefStore.h"
#include "tests/engine/store/StoreFolder.h"

namespace engine {
namespace {

using PrefStoreCrash = testing::StoreFolder;

/// What the store holds after step `step` of the child's work: every value,
/// and even the set of keys, depends on the step, so a mix of two steps or
/// a cut-off value shows.
PrefEntries stateAt(int step) {
    PrefEntries entries;
    entries["step"] = step;
    entries["volume"] = static_cast<float>(step) * 0.37f;
    std::size_t length = 1000 + static_cast<std::size_t>(step % 400) * 500;
    entries["blob"] = std::string(length, static_cast<char>('a' + step % 26));
    for (int k = 0; k < step % 30; ++k) entries["key" + std::to_string(k)] = k * step;
    return entries;
}

void putState(PrefStore& store, const PrefEntries& entries) {
    store.deleteAll();
    for (const auto& [key, value] : entries) {
        if (auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
    }
}

PrefEntries contents(const PrefStore& store) {
    PrefEntries entries;
    for (const std::string& key : store.keys()) {
        switch (*store.kindOf(key)) {
            case PrefStore::Kind::Int:
                entries[key] = store.getInt(key);
                break;
            case PrefStore::Kind::Float:
                entries[key] = store.getFloat(key);
                break;
            case PrefStore::Kind::String:
                entries[key] = store.getString(key);
                break;
        }
    }
    return entries;
}

/// The child: carries on from whatever the store holds, step after step,
/// alternating synchronous flushes and frame-end hand-overs, until killed.
[[noreturn]] void workUntilKilled(const std::filesystem::path& folder) {
    PrefStore store(folder);
    for (int step = store.getInt("step") + 1;; ++step) {
        putState(store, stateAt(step));
        if (step % 3 == 0) {
            store.flush();
        } else {
            store.flushAsync();
        }
    }
}

// A child process writes the store over and over and is killed with SIGKILL
// at a random moment, many times. Every reopening must find the content of
// one complete flush, never a mix, never empty once something was written,
// and never older than what the previous opening found.
TEST_F(PrefStoreCrash, KillAtAnyMomentLeavesACompleteFlush) {
    std::mt19937 random(20261222);
    int lastStep = 0;
    int killedWhileWriting = 0;
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 150 && std::chrono::steady_clock::now() - start < std::chrono::seconds(8);
         ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) workUntilKilled(folder);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        if (std::filesystem::exists(folder / "prefs.tmp") ||
            std::filesystem::exists(folder / "prefs.bak.tmp")) {
            ++killedWhileWriting;
        }

        PrefStore store(folder);
        PrefEntries found = contents(store);
        int step = store.getInt("step");
        ASSERT_TRUE(errors.empty()) << "round " << round << ": " << errors.front();
        ASSERT_GE(step, lastStep) << "round " << round;
        if (step == 0) {
            ASSERT_TRUE(found.empty()) << "round " << round;
        } else {
            ASSERT_TRUE(found == stateAt(step)) << "round " << round << " step " << step;
        }
        lastStep = step;
    }
    EXPECT_GT(lastStep, 0);
    EXPECT_TRUE(filesStartingWith("prefs.corrupt").empty());
    std::cout << "[          ] last step " << lastStep << ", killed during a write " << killedWhileWriting
              << " times\n";
}

}  // namespace
}  // namespace engine
