/*
 * Exercises a store of typed preferences against a real folder, from plain sets and gets to what
 * ends up on disk. A change is visible in the store at once and reaches the file in one of three
 * ways: flush() writes it before returning, flushAsync() leaves it to a background writer, and the
 * destructor writes what is still outstanding. Most checks of persistence open a second store on
 * the same folder. The timing tests also look at the file itself, through its inode, modification
 * time or decoded content.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <thread>

#include "engine/store/PrefStore.h"
#include "engine/store/PrefWriter.h"
#include "tests/engine/store/StoreFolder.h"

namespace engine {
namespace {

using Kind = PrefStore::Kind;
using PrefStoreTest = testing::StoreFolder;

// Nothing is flushed before these checks, so a set must show in the getters at once.
TEST_F(PrefStoreTest, HoldsTypedValuesUnderKeys) {
    PrefStore store(folder);
    store.setInt("GOLD", 25);
    store.setFloat("SOUND_VOLUME", 0.5f);
    store.setString("highScore", "{}");
    EXPECT_TRUE(store.hasKey("GOLD"));
    // Keys are compared exactly, upper and lower case included.
    EXPECT_FALSE(store.hasKey("gold"));
    EXPECT_EQ(store.kindOf("GOLD"), Kind::Int);
    EXPECT_EQ(store.kindOf("SOUND_VOLUME"), Kind::Float);
    EXPECT_EQ(store.kindOf("highScore"), Kind::String);
    EXPECT_EQ(store.kindOf("nothing"), std::nullopt);
    EXPECT_EQ(store.getInt("GOLD"), 25);
    EXPECT_EQ(store.getFloat("SOUND_VOLUME"), 0.5f);
    EXPECT_EQ(store.getString("highScore"), "{}");

    // Absent keys and keys of another kind give the fallback.
    EXPECT_EQ(store.getInt("nothing"), 0);
    EXPECT_EQ(store.getInt("nothing", 3), 3);
    // Numbers are not converted between kinds: the stored 0.5 is not cut to 0, the caller's
    // fallback comes back instead.
    EXPECT_EQ(store.getInt("SOUND_VOLUME", -1), -1);
    EXPECT_EQ(store.getFloat("GOLD", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("GOLD"), "");
    EXPECT_EQ(store.getString("nothing", "x"), "x");

    // A set replaces the value whatever its kind.
    store.setString("GOLD", "many");
    EXPECT_EQ(store.kindOf("GOLD"), Kind::String);
    // The old 25 is gone with its kind, so this 0 is the default fallback.
    EXPECT_EQ(store.getInt("GOLD"), 0);

    // Vectors compare in order, so GOLD must be listed once and still first after its second set.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"GOLD", "SOUND_VOLUME", "highScore"}));
    store.deleteKey("GOLD");
    // Deleting an absent key does nothing and raises no error.
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("GOLD"));
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"SOUND_VOLUME", "highScore"}));
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
}

TEST_F(PrefStoreTest, FormattedShowsTheValueAsStored) {
    PrefStore store(folder);
    store.setInt("i", -42);
    store.setFloat("tenth", 0.1f);
    store.setFloat("small", 1e-7f);
    store.setFloat("whole", 3.0f);
    store.setString("s", "a b\nc");
    EXPECT_EQ(store.formatted("i"), "-42");
    // The float nearest to 0.1 is really about 0.1000000015; the text is the short form, without
    // those digits.
    EXPECT_EQ(store.formatted("tenth"), "0.1");
    EXPECT_EQ(store.formatted("small"), "1e-07");
    EXPECT_EQ(store.formatted("whole"), "3");
    EXPECT_EQ(store.formatted("s"), "a b\nc");
    EXPECT_EQ(store.formatted("absent"), "");
}

TEST_F(PrefStoreTest, EveryValueSurvivesFlushAndReopen) {
    // The length is given because a string built from the literal alone would stop at the first
    // NUL. It counts 23 characters and the literal's closing NUL, so the value has a zero byte
    // inside and another at its end.
    std::string binary("nul\0byte \xFF\xFE and\nnewline", 24);
    std::string big(100000, 'x');
    {
        PrefStore store(folder);
        store.setInt("min", std::numeric_limits<int>::min());
        store.setInt("max", std::numeric_limits<int>::max());
        store.setFloat("negZero", -0.0f);
        store.setFloat("inf", -std::numeric_limits<float>::infinity());
        store.setFloat("nan", std::nanf(""));
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setString("", "empty key");
        // The key itself holds a space, a newline and digits, so reading the file must not mistake
        // parts of a key for the file's own structure.
        store.setString("odd key\n12 3", binary);
        store.setString("big", big);
        store.setString("empty", "");
        ASSERT_TRUE(store.flush());
    }
    // The first store has gone out of scope, so everything below was read back from disk.
    PrefStore store(folder);
    EXPECT_EQ(store.keys().size(), 10u);
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
    // -0.0f compares equal to 0.0f, so only the sign bit shows that it survived. NaN is unequal
    // even to itself and needs isnan for the same reason.
    EXPECT_TRUE(std::signbit(store.getFloat("negZero")));
    EXPECT_EQ(store.getFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.getString(""), "empty key");
    EXPECT_EQ(store.getString("odd key\n12 3"), binary);
    EXPECT_EQ(store.getString("big"), big);
    // getString() gives "" for an absent key too; the kind is what proves the empty string was
    // stored.
    EXPECT_EQ(store.kindOf("empty"), Kind::String);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefStoreTest, ASetThatWouldOutgrowTheReadableSizeIsRefused) {
    {
        PrefStore store(folder);
        store.setInt("GOLD", 25);
        store.setFloat("SOUND_VOLUME", 0.5f);
        store.setString("NAME", "Hello");
        // The largest value that still fits: the file is read back whole.
        const std::size_t room = PrefStore::maxFileSize - store.fileSize();
        // Starts 40 bytes short of the free room, because the entry also takes space for its key
        // and whatever else the file keeps beside the value. The loop then closes the gap one byte
        // at a time.
        std::string fits(room - 40, 'x');
        bool refused = false;
        for (int i = 0; i < 100 && !refused; ++i) {
            try {
                // The longer value is tried first and fits grows only once the set succeeded, so
                // it keeps the length of the last value taken.
                store.setString("BIG", fits + "y");
                fits.push_back('y');
            } catch (const PrefStore::TooLarge&) {
                refused = true;
            }
        }
        ASSERT_TRUE(refused) << "a file beyond the readable size was taken";
        // Growing by single bytes makes the last accepted value end exactly at the limit, so the
        // limit itself is still allowed.
        EXPECT_EQ(store.fileSize(), PrefStore::maxFileSize);
        // A refused set leaves every value as it was, a new key included.
        EXPECT_THROW(store.setInt("ONE_MORE", 1), PrefStore::TooLarge);
        // One character more than "Hello" is already too much here, so replacing a value is
        // measured just like adding one.
        EXPECT_THROW(store.setString("NAME", "Hello!"), PrefStore::TooLarge);
        EXPECT_FALSE(store.hasKey("ONE_MORE"));
        EXPECT_EQ(store.getString("NAME"), "Hello");
        ASSERT_TRUE(store.flush());
        // fileSize() is worked out from the values held, and must equal the bytes that a flush
        // really writes.
        EXPECT_EQ(std::filesystem::file_size(store.file()), store.fileSize());
    }
    PrefStore store(folder);
    EXPECT_EQ(store.getString("NAME"), "Hello");
    EXPECT_EQ(store.getInt("GOLD"), 25);
    EXPECT_EQ(store.fileSize(), PrefStore::maxFileSize);
    EXPECT_TRUE(errors.empty());
    // Freed room is counted again.
    store.deleteKey("BIG");
    EXPECT_NO_THROW(store.setString("NAME", std::string(1000, 'n')));
}

TEST_F(PrefStoreTest, DestructorWritesWhatFlushAsyncHasNotHandedOver) {
    {
        PrefStore store(folder);
        for (int frame = 0; frame < 100; ++frame) {
            store.setInt("frame", frame);
            store.setString("log", std::string(static_cast<std::size_t>(frame) * 100, 'a'));
            store.flushAsync();
        }
        // Set after the last flushAsync(), so only the destructor can bring it to disk.
        store.setInt("afterLastFrame", 1);
    }
    PrefStore store(folder);
    EXPECT_EQ(store.getInt("frame"), 99);
    // The last frame is 99, and 99 · 100 characters make 9900.
    EXPECT_EQ(store.getString("log").size(), 9900u);
    EXPECT_EQ(store.getInt("afterLastFrame"), 1);
}

// Gives 0 when the file cannot be examined, for instance because it does not exist yet.
ino_t inodeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Every write renames a new file into place, so the file's inode tells
// whether a write happened.
TEST_F(PrefStoreTest, FlushAsyncWritesOnlyWhenSomethingChanged) {
    PrefStore store(folder);
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    ino_t written = inodeOf(store.file());
    store.flushAsync();
    // With nothing changed since the last write, flush() still reports success but must leave the
    // same file in place.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(inodeOf(store.file()), written);

    store.setInt("a", 2);
    store.flushAsync();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls for the background write and stops as soon as it shows; the ten seconds only bound a
    // failing run.
    while (inodeOf(store.file()) == written && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(inodeOf(store.file()), written);
    // A new inode only says that some file was put there; reading it back shows that it holds the
    // new value.
    PrefStore reader(folder);
    EXPECT_EQ(reader.getInt("a"), 2);
}

// An int as the store's file holds it now (-1 when missing), read from the
// file as it lies: opening a second store would tidy the writer's temporary
// file away under it.
int storedInt(const std::filesystem::path& file, const std::string& key) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto entries = PrefFile::decode(text);
    // The default iterator only fills the other branch when decoding fails. The next line tests
    // entries first, so it is never compared or followed. A key holding another kind than int
    // would make std::get throw.
    const auto it = entries ? entries->find(key) : PrefEntries::const_iterator{};
    return entries && it != entries->end() ? std::get<int>(it->second) : -1;
}

// Nanoseconds since the epoch, or 0 when there is no file. This needs a 64-bit long: present-day
// times are around 1.7e18, within its limit of about 9.2e18.
long modifiedAt(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mtim.tv_sec * 1'000'000'000L + info.st_mtim.tv_nsec : 0;
}

// A game changing something every frame hands the writer one snapshot a
// frame; the disk sees a write at most every spacing, and the last change
// still lands without a flush.
TEST_F(PrefStoreTest, BackgroundWritesAreSpacedAndTheLastChangeLands) {
    PrefStore store(folder);
    std::set<long> seen;  // the file's modification times: each write makes a new file
    const auto start = std::chrono::steady_clock::now();
    int frame = 0;
    for (; std::chrono::steady_clock::now() - start < 5 * PrefWriter::spacing; ++frame) {
        store.setInt("frame", frame);
        store.flushAsync();
        seen.insert(modifiedAt(store.file()));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Just past 5 spacings the division gives 5 and the limit is 7: writes at 0, 1, 2, 3, 4 and 5
    // spacings make six times, and the 0 seen before the first file exists makes the seventh.
    EXPECT_LE(seen.size(), static_cast<size_t>(elapsed / PrefWriter::spacing) + 2) << frame << " frames";

    auto onDisk = [&] { return storedInt(store.file(), "frame"); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop above raised frame once more after its last set, so the last value stored is frame
    // - 1.
    while (onDisk() != frame - 1 && std::chrono::steady_clock::now() < deadline) {
        store.flushAsync();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(onDisk(), frame - 1);
}

// A flush that takes the snapshot waiting for the writer's turn leaves the
// writer working: later changes still reach the disk in the background.
TEST_F(PrefStoreTest, AFlushTakingTheWaitingSnapshotLeavesTheWriterWorking) {
    PrefStore store(folder);
    // Value 1 gets the writer going, value 2 has its snapshot taken away by the flush, and value 3
    // shows that the writer still works after a turn with nothing to write.
    for (int value = 1; value <= 3; ++value) {
        store.setInt("a", value);
        store.flushAsync();  // the first is written; the next ones wait their turn
        if (value == 2) {
            // The writer has woken and waits for its turn (the spacing) when the flush comes.
            std::this_thread::sleep_for(PrefWriter::spacing / 4);
            store.setInt("a", 20);
            ASSERT_TRUE(store.flush());
            std::this_thread::sleep_for(PrefWriter::spacing * 2);  // its turn comes with nothing to write
        }
        // In the second pass the flush replaced 2 with 20 before the writer's turn, so 20 is what
        // must stay in the file.
        const int expected = value == 2 ? 20 : value;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (storedInt(store.file(), "a") != expected && std::chrono::steady_clock::now() < deadline) {
            store.flushAsync();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(storedInt(store.file(), "a"), expected) << "value " << value;
    }
}

TEST_F(PrefStoreTest, LateBackgroundWriteNeverUndoesANewerFlush) {
    for (int round = 0; round < 30; ++round) {
        {
            PrefStore store(folder);
            // A large value keeps the background write busy for longer, giving it a chance to
            // overlap with the flush below.
            store.setString("blob", std::string(50000, 'o'));
            store.setInt("round", round * 2);
            store.flushAsync();
            // The writer is handed the even number and the flush writes the odd one: in round 3
            // that is 6 and 7, and a reader finding 6 would mean the older snapshot landed last.
            store.setInt("round", round * 2 + 1);
            ASSERT_TRUE(store.flush());
            // Pauses of 0, 1 and 2 milliseconds in turn let the reader look at different moments
            // of a late write.
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 3));
            PrefStore reader(folder);
            ASSERT_EQ(reader.getInt("round"), round * 2 + 1);
        }
    }
}

TEST_F(PrefStoreTest, BackupHoldsTheLastFlush) {
    PrefStore store(folder);
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    store.setInt("a", 2);
    ASSERT_TRUE(store.flush());
    // The backup matches the current file, with a = 2; it is not the state before the last flush.
    EXPECT_EQ(readFile(folder / "prefs.bak"), readFile(store.file()));
    EXPECT_TRUE(filesStartingWith("prefs.tmp").empty());
}

}  // namespace
}  // namespace engine
