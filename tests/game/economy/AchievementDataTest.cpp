/*
 * Drives achievement progress through addDone and GiftClaims, then reads back the target, gift,
 * status and text shown for the current step. Designer entries are edited in place to get round
 * numbers, while progress lives in a separate record that is saved to the store. A claim moves the
 * record to its next step without taking away progress, so one large gain can pay several claims
 * in a row.
 */
#include <gtest/gtest.h>

#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/player/PlayerData.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/session/GameSession.h"
#include "tests/game/GameFixture.h"

namespace {

using game::AchievementData;

class AchievementDataTest : public GameFixture {
  protected:
    AchievementData& book() { return *data().achievementData; }
    AchievementData::AchievementSave& record(const std::string& code) {
        return *book().getAchievementSave(code);
    }
    // The designer table is handed out as const; the cast lets a test set its own targets and
    // gifts in the live entry that the claims also read. The code must exist, since the result is
    // dereferenced at once.
    game::Achievement& entry(const std::string& code) {
        return *const_cast<game::Achievement*>(data().achievementDefine->getAchievement(code));
    }
};

TEST_F(AchievementDataTest, FirstRunStartsEveryAchievementAtStepZero) {
    ASSERT_EQ(book().achievements.size(), data().achievementDefine->achievements.size());
    for (const auto& achievement : book().achievements) {
        EXPECT_EQ(achievement.curStep, 0) << achievement.code;
        EXPECT_EQ(achievement.done, 0) << achievement.code;
        EXPECT_EQ(achievement.status, AchievementData::fresh) << achievement.code;
    }
}

TEST_F(AchievementDataTest, StepsRaiseTheTargetAndTheGiftAndKeepTheProgress) {
    auto& kills = entry("KILL-MONSTER");
    // A first target of 10 and a step of 10 give targets 10, 20 and 30; gifts start at 50 and grow
    // by 25 to 75.
    kills.number = 10;
    kills.numberStep = 10;
    kills.gift = {"GOLD", game::Event::ShopItemType::GOLD, 50};
    kills.giftValueStep = 25;
    auto& player = *data().playerData;
    const int gold = player.gold;

    book().addDone("KILL-MONSTER", 25);
    game::GameSession::current().giftClaims().claimAchievement(kills.code);
    EXPECT_EQ(player.gold, gold + 50);
    // The claim raised the step to 1, so the target is 10 + 10 = 20, while the 25 done stay whole.
    EXPECT_EQ(record("KILL-MONSTER").getCurProcessString(entry("KILL-MONSTER")), "25/20");
    EXPECT_TRUE(record("KILL-MONSTER").canReward(entry("KILL-MONSTER")));  // already past the second target

    EXPECT_EQ(record("KILL-MONSTER").getCurGift(entry("KILL-MONSTER")).number, 75);
    game::GameSession::current().giftClaims().claimAchievement(kills.code);
    // The two claims pay 50 + 75 = 125 in total. The third target, 30, lies above the 25 done, so
    // the status falls back to claimed and the next claim throws without paying.
    EXPECT_EQ(player.gold, gold + 125);
    EXPECT_EQ(record("KILL-MONSTER").getCurNumber(entry("KILL-MONSTER")), 30);
    EXPECT_EQ(record("KILL-MONSTER").status, AchievementData::claimed);
    EXPECT_FLOAT_EQ(record("KILL-MONSTER").getCurProcessFloat(entry("KILL-MONSTER")), 25.0f / 30.0f);
    EXPECT_THROW(game::GameSession::current().giftClaims().claimAchievement(kills.code), game::GameError);
    EXPECT_EQ(player.gold, gold + 125);

    // The missing 5 bring progress to exactly 30, which is enough: reaching the target counts,
    // passing it is not required.
    book().addDone("KILL-MONSTER", 5);
    EXPECT_EQ(record("KILL-MONSTER").status, AchievementData::reached);
    AchievementData stored(*data().achievementDefine);
    // A second table parses the stored text, so these checks cover what was saved after two claims
    // and the last addDone, not the live object.
    ASSERT_TRUE(stored.fromJson(store().getString("AchievementData")));
    EXPECT_EQ(stored.getAchievementSave("KILL-MONSTER")->curStep, 2);
    EXPECT_EQ(stored.getAchievementSave("KILL-MONSTER")->done, 30);
}

TEST_F(AchievementDataTest, ReachLevelShowsThePlayersLevelNumber) {
    auto& reach = entry("REACH-LEVEL");
    reach.number = 4;
    reach.detail = "Reach level #VALUE";
    // For REACH-LEVEL the number put in place of #VALUE is one more than the stored target, 4
    // giving 5. KILL-MONSTER below shows its 100 unchanged.
    EXPECT_EQ(record("REACH-LEVEL").getCurDetail(entry("REACH-LEVEL")), "Reach level 5");
    auto& kills = entry("KILL-MONSTER");
    kills.number = 100;
    kills.detail = "Defeat #VALUE monsters";
    EXPECT_EQ(record("KILL-MONSTER").getCurDetail(entry("KILL-MONSTER")), "Defeat 100 monsters");
}

TEST_F(AchievementDataTest, ProgressIsNotResetByANewDay) {
    book().addDone("PASS-LEVEL", 3);
    // The running game is dropped before the later day starts, so the 3 has to come back from the
    // store and survive the change of date.
    run_.reset();
    start(engine::DateTime::fromCivil(2026, 12, 23, 9, 0, 0));
    EXPECT_EQ(record("PASS-LEVEL").done, 3);
}

}  // namespace
