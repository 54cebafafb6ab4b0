// A write that fails is told to the player until one succeeds again. The
// failure is injected by standing a link to the always-full device where the
// store writes its temporary file; a failed write removes it, as it removes
// any half-written temporary file, so the next write works again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "game/player/PlayerData.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class SaveProblemNoticeTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        player().name = "Ayla";
        openMenu();
    }
    /// The writer idle first, so no write still waiting meets the full disk.
    void fillTheDisk() {
        ASSERT_TRUE(store().flush());
        std::filesystem::create_symlink("/dev/full", dataDir_ / "prefs.tmp");
    }
    /// Runs frames until the notice shows `wanted`, giving up only after
    /// both 600 frames (five retries on a slow machine) and ten seconds (the
    /// writer's thread may wait its turn on a loaded one).
    bool stepUntilShown(bool wanted) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; shown("Canvas/SaveProblem/Panel") != wanted &&
                            (frame < 600 || std::chrono::steady_clock::now() < deadline);
             ++frame) {
            step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return shown("Canvas/SaveProblem/Panel") == wanted;
    }
};

}  // namespace

TEST_F(SaveProblemNoticeTest, AFullDiskIsToldUntilAWriteSucceeds) {
    EXPECT_FALSE(shown("Canvas/SaveProblem/Panel"));
    fillTheDisk();
    player().addGold(25);
    EXPECT_FALSE(store().flush());
    step();
    ASSERT_TRUE(shown("Canvas/SaveProblem/Panel"));
    EXPECT_EQ(text("Canvas/SaveProblem/Panel/Message"), "Progress cannot be saved: the disk is full");

    EXPECT_TRUE(store().flush());
    step();
    EXPECT_FALSE(shown("Canvas/SaveProblem/Panel"));
}

TEST_F(SaveProblemNoticeTest, AFailedBackgroundWriteIsRetriedWithoutAnyNewChange) {
    fillTheDisk();
    player().addGold(25);  // the end of the frame hands it to the writer
    ASSERT_TRUE(stepUntilShown(true));
    // No further change: the retry alone clears the notice and saves the gold.
    ASSERT_TRUE(stepUntilShown(false));
    const int gold = player().gold;
    restart();
    EXPECT_EQ(data().playerData->gold, gold);
}
