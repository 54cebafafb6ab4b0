/*
 * Puts damaged, missing or unusual files where the store keeps its main file and its copy, then
 * opens a store and checks the values, the files set aside and the messages. Other tests make
 * writes fail through a limit on file size and check that the old content survives until a later
 * flush succeeds. The fixture supplies the folder and collects the messages, so a loop over
 * several cases has to reset both for its counts to hold.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <regex>
#include <thread>

#include "engine/store/PrefStore.h"
#include "tests/engine/store/StoreFolder.h"

namespace engine {
namespace {

using PrefStoreRecovery = testing::StoreFolder;

/// A store file holding GOLD = `gold`, as the store writes it.
std::string storeFileWithGold(const std::filesystem::path& folder, int gold) {
    // A real store writes the content, so the tests follow its format. The subfolder keeps that
    // work away from the files under test and is removed once the store is closed.
    std::filesystem::path scratch = folder / "scratch";
    std::string content;
    {
        PrefStore store(scratch);
        store.setInt("GOLD", gold);
        store.setString("NAME", "Ayla");
        store.flush();
        std::ifstream in(store.file(), std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove_all(scratch);
    return content;
}

struct BadFile {
    const char* name;
    std::string content;
};

// Derives broken variants from a valid file. `good` must have at least 13 bytes, or the
// subtraction for the trailer wraps around and substr throws.
std::vector<BadFile> badFiles(const std::string& good) {
    std::string flipped = good;
    // Flips a single bit in the middle and keeps the length, so a check of the size alone would
    // not notice.
    flipped[good.size() / 2] ^= 0x20;
    // The explicit length of 11 keeps the garbage's zero bytes, at which a plain literal would
    // end.
    return {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"one byte changed", flipped},
        {"trailer only", good.substr(good.size() - 13)},
        {"text", "GOLD=100\n"},
    };
}

TEST_F(PrefStoreRecovery, DamagedFileIsKeptAsideAndTheLastGoodCopyRestored) {
    std::string good = storeFileWithGold(folder, 100);
    for (const BadFile& bad : badFiles(good)) {
        SCOPED_TRACE(bad.name);
        // Starting from an empty folder makes the counts below refer to this variant alone.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFile(folder / "prefs", bad.content);
        writeFile(folder / "prefs.bak", good);
        errors.clear();
        {
            PrefStore store(folder);
            EXPECT_EQ(store.getInt("GOLD"), 100);
            EXPECT_EQ(store.getString("NAME"), "Ayla");
        }
        std::vector<std::string> aside = filesStartingWith("prefs.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0], std::regex(R"(prefs\.corrupt-\d{8}-\d{6})"))) << aside[0];
        // The damaged bytes must be kept unchanged under the new name.
        EXPECT_EQ(readFile(folder / aside[0]), bad.content);
        ASSERT_EQ(errors.size(), 1u);
        // The one message has to name both the file set aside and the copy that was used.
        EXPECT_NE(errors[0].find(aside[0]), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("prefs.bak"), std::string::npos) << errors[0];

        // The restored copy is back in the main file: the next start is clean.
        errors.clear();
        PrefStore again(folder);
        EXPECT_EQ(again.getInt("GOLD"), 100);
        EXPECT_TRUE(errors.empty());
    }
}

TEST_F(PrefStoreRecovery, DamagedFileWithoutACopyStartsEmpty) {
    std::string good = storeFileWithGold(folder, 100);
    for (const BadFile& bad : badFiles(good)) {
        SCOPED_TRACE(bad.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFile(folder / "prefs", bad.content);
        errors.clear();
        // With no copy to fall back on, the store must still open, holding no keys, and the
        // damaged file is set aside all the same.
        PrefStore store(folder);
        EXPECT_TRUE(store.keys().empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("starting empty"), std::string::npos) << errors[0];
        EXPECT_EQ(filesStartingWith("prefs.corrupt-").size(), 1u);
    }
}

TEST_F(PrefStoreRecovery, DamagedFileAndDamagedCopyAreBothKeptAside) {
    writeFile(folder / "prefs", "junk");
    writeFile(folder / "prefs.bak", "more junk");
    PrefStore store(folder);
    EXPECT_TRUE(store.keys().empty());
    // One message for each damaged file; the copy gets a name of its own when set aside.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(filesStartingWith("prefs.corrupt-").size(), 1u);
    EXPECT_EQ(filesStartingWith("prefs.bak.corrupt-").size(), 1u);
}

TEST_F(PrefStoreRecovery, UnreadableFileIsKeptAside) {
    std::filesystem::create_directories(folder / "prefs");  // cannot be read as a file
    PrefStore store(folder);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(filesStartingWith("prefs.corrupt-").size(), 1u);
    // Setting the folder aside frees the name, so a normal file can be written in its place.
    store.setInt("a", 1);
    EXPECT_TRUE(store.flush());
}

TEST_F(PrefStoreRecovery, MissingFileIsRestoredFromTheCopy) {
    writeFile(folder / "prefs.bak", storeFileWithGold(folder, 7));
    {
        PrefStore store(folder);
        EXPECT_EQ(store.getInt("GOLD"), 7);
    }
    // A missing main file is not treated as damage: the restoring is reported as information and
    // not as an error.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(infos.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs"));
}

/// Lowers the largest file this process may write, so writes beyond it fail
/// with EFBIG just as they would on a full disk (root is not exempt, unlike
/// a read-only folder). Restores the limit when it goes.
class FileSizeLimit {
  public:
    // The default action of SIGXFSZ ends the process, so the signal is ignored before the limit
    // drops; the write then returns an error instead. Only the soft limit is lowered, which lets
    // the destructor raise it again without special rights. The limit covers the whole process,
    // including a store's background thread.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first, then the handler, so the low limit is never in force with the old
        // handler back in place.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

TEST_F(PrefStoreRecovery, FailingWriteKeepsTheOldFileAndReportsIt) {
    PrefStore store(folder);
    store.setInt("GOLD", 1);
    ASSERT_TRUE(store.flush());
    std::string before = readFile(store.file());

    store.setString("big", std::string(100000, 'b'));
    {
        FileSizeLimit limit(4096);  // the write stops short after 4 KB
        // The value of 100000 bytes cannot fit under 4096, so the flush must return false. The
        // block ends before the later writes that need the limit lifted.
        EXPECT_FALSE(store.flush());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("prefs.tmp"), std::string::npos) << errors[0];
    EXPECT_EQ(readFile(store.file()), before);
    EXPECT_EQ(readFile(folder / "prefs.bak"), before);
    EXPECT_TRUE(filesStartingWith("prefs.tmp").empty());
    {
        // A second store sees what is on disk, not the unsaved value still held by the first.
        PrefStore reader(folder);
        EXPECT_EQ(reader.getInt("GOLD"), 1);
        EXPECT_FALSE(reader.hasKey("big"));
    }

    // Once the disk has room, the next flush writes everything.
    EXPECT_TRUE(store.flush());
    PrefStore reader(folder);
    EXPECT_EQ(reader.getString("big").size(), 100000u);
}

TEST_F(PrefStoreRecovery, FailingBackgroundWriteIsReportedOnceAndRetriedByFlush) {
    PrefStore store(folder);
    store.setInt("GOLD", 1);
    ASSERT_TRUE(store.flush());
    std::string before = readFile(store.file());
    {
        FileSizeLimit limit(1024);
        for (int frame = 0; frame < 5; ++frame) {
            // The length grows by one each time, so each hand-over carries new content. The pause
            // gives the background writer time to try and fail.
            store.setString("big", std::string(10000 + static_cast<std::size_t>(frame), 'b'));
            store.flushAsync();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The flush makes an attempt of its own and must report the failure to its caller,
        // whatever the background writer has already met.
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.saveProblem(), "the save is too large for the disk") << "told in a player's words";
    }
    EXPECT_EQ(readFile(store.file()), before);
    // One line from the background writer for the whole run of failures
    // (none if it never got to write), one from flush().
    EXPECT_GE(errors.size(), 1u);
    EXPECT_LE(errors.size(), 2u);
    // The limit was lifted at the end of the block, so this retry succeeds, and success also
    // clears the stored problem text.
    EXPECT_TRUE(store.flush());
    EXPECT_NE(readFile(store.file()), before);
    EXPECT_EQ(store.saveProblem(), "");
}

// What may stand in the store file's place: each is set aside without
// blocking or reading it, and the last good copy comes back.
TEST_F(PrefStoreRecovery, OnlyABoundedRegularFileIsRead) {
    const std::string good = storeFileWithGold(folder, 100);
    struct Stranger {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // Opening a pipe without a writer can wait forever and the device never ends, so a mistake
    // here may hang the test instead of failing it. ASSERT_EQ inside the lambda leaves the lambda
    // only, not the test.
    const Stranger strangers[] = {
        {"named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to an endless device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); }},
        {"file beyond the size bound",
         [](const auto& p) {
             // The file starts like a store file and is then extended to one byte over the bound,
             // so its size is what must rule it out.
             std::ofstream(p, std::ios::binary) << "TWPREFS 1\n";
             std::filesystem::resize_file(p, PrefStore::maxFileSize + 1);  // sparse: costs no disk
         }},
    };
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        stranger.make(folder / "prefs");
        writeFile(folder / "prefs.bak", good);
        {
            PrefStore store(folder);
            EXPECT_EQ(store.getInt("GOLD"), 100);
        }
        EXPECT_EQ(filesStartingWith("prefs.corrupt-").size(), 1u);
        // The check follows links, so a link to the device still in place would fail it. The
        // restored copy must be a real file.
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / "prefs"));
    }
}

TEST_F(PrefStoreRecovery, TemporaryFilesLeftByACrashAreRemovedOnOpening) {
    writeFile(folder / "prefs", storeFileWithGold(folder, 7));
    writeFile(folder / "prefs.tmp", "half a write");
    writeFile(folder / "prefs.bak.tmp", "half a copy");
    PrefStore store(folder);
    // The leftovers must not take the place of the intact main file, and both are deleted although
    // neither was needed.
    EXPECT_EQ(store.getInt("GOLD"), 7);
    EXPECT_TRUE(filesStartingWith("prefs.tmp").empty());
    EXPECT_TRUE(filesStartingWith("prefs.bak.tmp").empty());
}

}  // namespace
}  // namespace engine
