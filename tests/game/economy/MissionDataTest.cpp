/*
 * Checks how mission progress is counted, completed, paid out and reset. Tests lower targets in
 * the loaded definitions, report progress through addDone and read the record back by its code. A
 * record goes from inProgress to complete to claimed, and a run started on a later day puts it
 * back to the beginning. Claims go through the session's GiftClaims, which pays into PlayerData.
 */
#include <gtest/gtest.h>

#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/session/GameSession.h"
#include "tests/game/GameFixture.h"

namespace {

using game::MissionData;

class MissionDataTest : public GameFixture {
  protected:
    MissionData& book() { return *data().missionData; }
    MissionData::MissionSave& record(const std::string& code) { return *book().getMission(code); }
    // Casts const away so that a test can change the target or gift in the loaded definitions,
    // which it does before reporting progress. The code must exist, since the result is
    // dereferenced unchecked.
    game::Mission& entry(const std::string& code) {
        return *const_cast<game::Mission*>(data().missionDefine->getMission(code));
    }
    // Reports in steps of one, so going past a target takes separate calls and not one large
    // amount.
    void report(const std::string& code, int times) {
        for (int i = 0; i < times; ++i) book().addDone(code, 1);
    }
};

TEST_F(MissionDataTest, FirstRunHasEveryMissionInProgress) {
    ASSERT_EQ(book().missions.size(), data().missionDefine->missions.size());
    for (const auto& mission : book().missions) {
        EXPECT_EQ(mission.done, 0) << mission.code;
        EXPECT_EQ(mission.status, MissionData::inProgress) << mission.code;
    }
}

TEST_F(MissionDataTest, ProgressStopsAtTheTarget) {
    entry("KILL-BOSS").number = 3;
    // Two reports more than the target of 3; they must leave done at 3.
    report("KILL-BOSS", 5);
    EXPECT_EQ(record("KILL-BOSS").done, 3);
    EXPECT_EQ(record("KILL-BOSS").status, MissionData::complete);
    EXPECT_TRUE(record("KILL-BOSS").canReward(entry("KILL-BOSS")));
    // Reads the stored text into a separate book. No save is requested here, so addDone must have
    // written the progress itself.
    MissionData stored(*data().missionDefine);
    ASSERT_TRUE(stored.fromJson(store().getString("MissionData")));
    EXPECT_EQ(stored.getMission("KILL-BOSS")->done, 3);
}

TEST_F(MissionDataTest, EveryCompletedMissionCountsOnceTowardsCompleteAll) {
    entry("COMPLETE-ALL").number = 3;
    for (const char* code : {"KILL-BOSS", "CRAFT", "UP-SKILL"}) {
        entry(code).number = 1;
        // With a target of 1 the first report completes the mission, and the second arrives when
        // it is already complete.
        report(code, 2);
    }
    EXPECT_EQ(record("COMPLETE-ALL").done, 3);
    EXPECT_EQ(record("COMPLETE-ALL").status, MissionData::complete);
    // Completing COMPLETE-ALL reported nothing to itself.
    entry("PURCHASER").number = 1;
    report("PURCHASER", 1);
    EXPECT_EQ(record("COMPLETE-ALL").done, 3);
}

TEST_F(MissionDataTest, UnknownCodesAreIgnored) {
    const std::string before = book().toJson();
    book().addDone("KILL-MONSTER", 1);  // an achievement code only
    EXPECT_EQ(book().toJson(), before);
}

TEST_F(MissionDataTest, ClaimingPaysTheGiftOnce) {
    auto& mission = entry("KILL-BOSS");
    mission.number = 1;
    // Replaces the shipped gift with a known one of 25 rubies, so the payment can be checked
    // exactly.
    mission.gift = {"RUBY", game::Event::ShopItemType::RUBY, 25};
    const int ruby = data().playerData->ruby;
    EXPECT_THROW(game::GameSession::current().giftClaims().claimMission("KILL-BOSS"),
                 game::GameError);  // not complete yet
    report("KILL-BOSS", 1);
    game::GameSession::current().giftClaims().claimMission("KILL-BOSS");
    EXPECT_EQ(data().playerData->ruby, ruby + 25);
    EXPECT_EQ(record("KILL-BOSS").status, MissionData::claimed);
    EXPECT_FALSE(record("KILL-BOSS").canReward(entry("KILL-BOSS")));
    // Written out with try and catch because the refusal's code matters too, which EXPECT_THROW
    // would not show.
    try {
        game::GameSession::current().giftClaims().claimMission("KILL-BOSS");
        ADD_FAILURE() << "claimed twice";
    } catch (const game::GameError& e) {
        EXPECT_EQ(e.code(), "FAIL");
    }
    EXPECT_EQ(data().playerData->ruby, ruby + 25);
    report("KILL-BOSS", 1);  // a claimed mission counts no further today
    EXPECT_EQ(record("KILL-BOSS").status, MissionData::claimed);
}

TEST_F(MissionDataTest, ANewDayStartsEveryMissionOver) {
    entry("CRAFT").number = 1;
    report("CRAFT", 1);
    // Leaves this mission part way, so the new day is tested on partial progress as well as on a
    // completed mission.
    report("KILL-MONS", 4);
    restart();
    EXPECT_EQ(record("CRAFT").status, MissionData::complete);  // same day: kept
    // Ends the running game before another is started with a date one day on.
    run_.reset();
    start(engine::DateTime::fromCivil(2026, 12, 21, 9, 0, 0));
    EXPECT_EQ(record("CRAFT").status, MissionData::inProgress);
    EXPECT_EQ(record("CRAFT").done, 0);
    EXPECT_EQ(record("KILL-MONS").done, 0);
}

// Each #VALUE in the text is replaced, not just the first, and a text without one comes back
// unchanged.
TEST(MissionTextTest, DetailShowsTheTarget) {
    game::Mission mission;
    mission.detail = "Defeat #VALUE monsters (#VALUE)";
    mission.number = 50;
    EXPECT_EQ(mission.getDetail(), "Defeat 50 monsters (50)");
    mission.detail = "Win a level";
    EXPECT_EQ(mission.getDetail(), "Win a level");
}

}  // namespace
