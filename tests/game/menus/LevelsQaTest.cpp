/*
 * Runs the level map and its sheet through operations called by name with string arguments, and
 * checks their answers, refusals and usage errors. The fixture builds the map first, then the
 * operations are registered, and openMap() comes before a level is selected.
 */
#include <gtest/gtest.h>

#include "game/menus/levels/LevelsQa.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "tests/game/menus/LevelMapFixture.h"
#include "tests/game/menus/QaCalls.h"

namespace {

class LevelsQaTest : public LevelMapFixture {
  protected:
    void SetUp() override {
        LevelMapFixture::SetUp();
        game::registerLevelsQa(qa_.registry);
    }
    std::string call(const std::string& name, game::QaRegistry::Args args = {}) {
        return qa_.call(name, args);
    }
    std::string refusal(const std::string& name, game::QaRegistry::Args args = {}) {
        return qa_.refusal(name, std::move(args));
    }
    game::test::QaCalls qa_;
};

TEST_F(LevelsQaTest, OperationsDriveTheMapAndTheSheet) {
    openMap();
    EXPECT_EQ(call("SelectLevel.setDifficul", {"1"}), "0");  // refused: Easy stays
    // The argument counts from 0 while level names count from 1, so "0" selects 1-1.
    EXPECT_EQ(call("SelectLevel.selectLevel", {"0"}), "1-1");
    const int skips = data().playerData->skip;
    EXPECT_EQ(refusal("PrePlay.onSkipClick", {"true"}), "SKIP_LOCKED");  // 1-1 never won
    EXPECT_EQ(data().playerData->skip, skips);
    EXPECT_EQ(call("PrePlay.play"), "ok");
    // Emptied only after a successful play, so the second play differs in energy alone.
    data().playerData->energy = 0;
    EXPECT_EQ(refusal("PrePlay.play"), "NOT_ENOUGHT_ENERGY");

    EXPECT_EQ(call("Profile.getLastedLevel"), "1-1");
    EXPECT_EQ(call("Profile.getTotalStar"), "0");
    EXPECT_THROW(call("SelectLevel.selectLevel", {"one"}), game::QaUsageError);
}

TEST_F(LevelsQaTest, SkipPrintsWhatItPays) {
    win("1-1", 2);
    openMap();
    call("SelectLevel.selectLevel", {"0"});
    const std::string paid = call("PrePlay.onSkipClick");
    // rfind() from position 0 can match only at the start, so this checks the prefix and leaves
    // the amounts open.
    EXPECT_EQ(paid.rfind(R"({"gold":)", 0), 0u) << paid;
}

TEST_F(LevelsQaTest, NoMenuNoMap) {
    leaveMenu();
    EXPECT_EQ(refusal("SelectLevel.setDifficul", {"0"}), "NO_LEVEL_MAP");
}

}  // namespace
