#include <gtest/gtest.h>

#include "game/data/GameError.h"
#include "game/data/QaRegistry.h"
#include "game/menus/missions/RewardQa.h"
#include "game/menus/skills/SkillQa.h"
#include "game/player/PlayerData.h"
#include "game/root/TutorialQa.h"
#include "tests/game/GameFixture.h"

namespace {

class SkillRewardQaTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::registerSkillQa(qa_, game().assets());
        game::registerRewardQa(qa_, game().assets());
        game::registerTutorialQa(qa_, game().assets());
    }
    std::string call(const std::string& name, game::QaRegistry::Args args = {}) {
        return qa_.call(name, args);
    }

    game::QaRegistry qa_;
};

TEST_F(SkillRewardQaTest, ASkillIsLearnedAndCountedThroughTheConsole) {
    data().playerData->gold = 100000;
    data().playerData->level = 2;  // set by hand: the level-up would open the skill itself
    EXPECT_EQ(call("SkillSave.canUpgrade", {"ADD-ATK"}), "false");
    EXPECT_EQ(call("SkillSave.calCondition", {"ADD-ATK"}), "ok");
    EXPECT_EQ(call("SkillSave.canUpgradeGold", {"ADD-ATK"}), "true");
    EXPECT_EQ(call("SkillSave.upgrade", {"ADD-ATK", "0"}), "ok");
    EXPECT_EQ(call("SkillData.isLearedSkill", {"ADD-ATK"}), "true");
    EXPECT_EQ(call("SkillSave.getLevelString", {"ADD-ATK"}), "Lv.1/10");
    EXPECT_EQ(call("MissionData.getMission", {"UP-SKILL"}),
              "{\"code\":\"UP-SKILL\",\"done\":1,\"status\":-1}");
}

TEST_F(SkillRewardQaTest, RefusalsAndBadArgumentsAreTold) {
    data().playerData->gold = 0;
    call("SkillSave.calCondition", {"TORNADO"});
    EXPECT_THROW(call("SkillSave.upgrade", {"TORNADO", "0"}), game::GameError);
    EXPECT_THROW(call("SkillSave.upgrade", {"FIRE-BALL", "0"}), game::QaUsageError);
    EXPECT_THROW(call("MissionData.reward", {"CRAFT"}), game::GameError);
    EXPECT_THROW(call("AchievementData.reward", {"KILL-MONS"}), game::QaUsageError);
    EXPECT_THROW(call("VideoGiftData.reward", {"3"}), game::GameError);
    EXPECT_THROW(call("TutorialData.setTutorial", {"SKIING", "1"}), game::QaUsageError);
}

TEST_F(SkillRewardQaTest, BooksGiftsAndTutorialsAnswerByTheirOwnNames) {
    call("AchievementData.addDone", {"REACH-LEVEL", "100"});
    EXPECT_EQ(call("AchievementSave.canReward", {"REACH-LEVEL"}), "true");
    EXPECT_EQ(call("AchievementData.reward", {"REACH-LEVEL"}), "ok");
    // Far past the next target too, so the record stays claimable.
    EXPECT_EQ(call("AchievementData.getAchievementSave", {"REACH-LEVEL"}),
              "{\"code\":\"REACH-LEVEL\",\"curStep\":1,\"done\":100,\"status\":0}");
    EXPECT_EQ(call("VideoGiftData.reward", {"0"}), "ok");
    EXPECT_EQ(call("VideoGiftData.canReward", {"1"}), "true");
    EXPECT_EQ(call("TutorialData.setTutorial", {"START", "1"}), "ok");
    EXPECT_EQ(call("TutorialData.doneAllTutorial"), "false");
}

}  // namespace
