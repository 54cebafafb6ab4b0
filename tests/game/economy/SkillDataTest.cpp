#include <gtest/gtest.h>

#include "game/data/GameError.h"
#include "game/economy/SkillUpgrade.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/session/GameSession.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/GameFixture.h"

namespace {

using game::SkillSave;

class SkillDataTest : public GameFixture {
  protected:
    game::SkillData& skills() { return *data().skillData; }
    game::PlayerData& player() { return *data().playerData; }
    SkillSave& save(const std::string& code) { return *skills().getASkill(code); }
    static game::SkillUpgrade& skillUp() { return game::GameSession::current().skillUpgrade(); }
    void calCondition(SkillSave& record) {
        record.calCondition(*data().skillDefine->getSkill(record.code), player().level);
    }
    // Opens every condition of `code`, as the tree and the player's level would.
    SkillSave& open(const std::string& code) {
        save(code).conditions = {1, 1, 1};
        return save(code);
    }
    int goldCost(const std::string& code) {
        return data().skillDefine->getSkill(code)->getGoldNextLevel(save(code).level);
    }
};

TEST_F(SkillDataTest, FirstRunLearnsNormalAttackAndOpensOnlyTornado) {
    skills().initFirstTime();
    ASSERT_EQ(skills().skillSaves.size(),
              data().skillDefine->skillActives.size() + data().skillDefine->skillPassives.size());
    for (const auto& record : skills().skillSaves) {
        if (record.code == "NORMAL-ATK") {
            EXPECT_EQ(record.level, 1);
            EXPECT_EQ(record.conditions, (std::vector<int>{1, 1, 1}));
        } else if (record.code == "TORNADO") {
            EXPECT_EQ(record.level, 0);
            EXPECT_EQ(record.conditions, (std::vector<int>{1, 0, 1}));
        } else {
            EXPECT_EQ(record.level, 0) << record.code;
            EXPECT_EQ(record.conditions, (std::vector<int>{0, 0, 1})) << record.code;
        }
    }
    EXPECT_TRUE(skills().isLearedSkill("NORMAL-ATK"));
    EXPECT_FALSE(skills().isLearedSkill("TORNADO"));
    EXPECT_EQ(save("TORNADO").getLevelString(), "Lv.0/10");
}

// Start-up and every level-up open what the rules allow, so no screen has
// to be opened first: without it "NORMAL-ATK"'s successors (and everything
// behind them) could never be learned, since nothing buys "NORMAL-ATK" from 0.
TEST_F(SkillDataTest, StartUpAndLevelUpsOpenWhatTheRulesAllow) {
    EXPECT_TRUE(save("TORNADO").canUpgrade());
    for (const auto& next : data().skillDefine->getSkill("NORMAL-ATK")->nextSkill)
        EXPECT_EQ(save(next).conditions, (std::vector<int>{1, 0, 1})) << next;
    EXPECT_EQ(save("FAST-PUNCH").conditions, (std::vector<int>{0, 0, 1}));

    player().addExp(100000);
    player().gold = 100000;
    skillUp().upgrade(save("ADD-ATK"), 0);
    EXPECT_EQ(save("ADD-ATK").level, 1);
    EXPECT_TRUE(save("FAST-PUNCH").canUpgrade());
    game::SkillData stored(*data().skillDefine);
    ASSERT_TRUE(stored.fromJson(store().getString("SkillData")));
    EXPECT_EQ(stored.getASkill("FAST-PUNCH")->conditions, (std::vector<int>{1, 1, 1}));
}

TEST_F(SkillDataTest, AnOldSaveWithClosedSuccessorsIsMendedAtStartUp) {
    for (auto& record : skills().skillSaves)
        if (record.code != "NORMAL-ATK" && record.code != "TORNADO") record.conditions = {0, 0, 1};
    skills().save();
    restart();
    EXPECT_EQ(save("ADD-HP").conditions[SkillSave::PREDECESSOR], 1);
    EXPECT_EQ(save("RESTORE-HP").conditions[SkillSave::PREDECESSOR], 0);
    EXPECT_TRUE(save("TORNADO").canUpgrade());
}

TEST_F(SkillDataTest, LevelConditionOpensAtTheRequiredLevelAndNeverCloses) {
    SkillSave& tornado = save("TORNADO");
    calCondition(tornado);  // TORNADO asks for level 0
    EXPECT_TRUE(tornado.canUpgrade());
    SkillSave& solray = save("SOLRAY");
    calCondition(solray);
    EXPECT_EQ(solray.conditions[SkillSave::PLAYER_LEVEL], 0);
    player().level = data().skillDefine->getSkill("SOLRAY")->levelReq;
    calCondition(solray);
    player().level = 0;
    calCondition(solray);
    EXPECT_EQ(solray.conditions[SkillSave::PLAYER_LEVEL], 1);
}

TEST_F(SkillDataTest, LearningPaysOpensSuccessorsAndCountsTheMission) {
    player().gold = 100000;
    SkillSave& tornado = save("TORNADO");
    calCondition(tornado);
    const int cost = goldCost("TORNADO");
    skillUp().upgrade(tornado, 0);
    EXPECT_EQ(tornado.level, 1);
    EXPECT_EQ(player().gold, 100000 - cost);
    for (const auto& next : data().skillDefine->getSkill("TORNADO")->nextSkill)
        EXPECT_EQ(save(next).conditions[SkillSave::PREDECESSOR], 1) << next;
    EXPECT_EQ(data().missionData->getMission("UP-SKILL")->done, 1);
    // The save is written at once.
    game::SkillData reloaded(*data().skillDefine);
    ASSERT_TRUE(reloaded.fromJson(store().getString("SkillData")));
    EXPECT_EQ(reloaded.getASkill("TORNADO")->level, 1);
}

TEST_F(SkillDataTest, RubyUpgradePaysRubiesOnly) {
    player().ruby = 1000;
    player().gold = 0;
    const int cost = data().skillDefine->getSkill("NORMAL-ATK")->getRubyNextLevel(1);
    skillUp().upgrade(save("NORMAL-ATK"), 1);
    EXPECT_EQ(save("NORMAL-ATK").level, 2);
    EXPECT_EQ(player().ruby, 1000 - cost);
}

TEST_F(SkillDataTest, LearningOneSkillOfAGroupClosesBothSiblingsForGood) {
    player().gold = 1000000;
    const auto& group = data().skillDefine->getSkill("ADD-GOLD")->inGroupSkills;
    ASSERT_EQ(group.size(), 2u);
    skillUp().upgrade(open("ADD-GOLD"), 0);
    for (const auto& sibling : group) {
        EXPECT_EQ(save(sibling).conditions[SkillSave::LINE_OPEN], 0) << sibling;
        save(sibling).conditions[SkillSave::PREDECESSOR] = 1;
        save(sibling).conditions[SkillSave::PLAYER_LEVEL] = 1;
        EXPECT_FALSE(save(sibling).canUpgrade());
        const int gold = player().gold;
        skillUp().upgrade(save(sibling), 0);
        EXPECT_EQ(save(sibling).level, 0);
        EXPECT_EQ(player().gold, gold);
    }
    skillUp().upgrade(save("ADD-GOLD"), 0);  // a second level closes nothing more
    EXPECT_EQ(save("ADD-GOLD").level, 2);
    EXPECT_EQ(save("ADD-GOLD").conditions, (std::vector<int>{1, 1, 1}));
}

TEST_F(SkillDataTest, RefusedPaymentChangesNothing) {
    player().gold = 0;
    player().ruby = 0;
    SkillSave& tornado = open("TORNADO");
    const std::string before = skills().toJson();
    EXPECT_FALSE(skillUp().canUpgradeGold(tornado));
    EXPECT_FALSE(skillUp().canUpgradeRuby(tornado));
    for (int type : {0, 1}) {
        try {
            skillUp().upgrade(tornado, type);
            ADD_FAILURE() << "upgrade with no money";
        } catch (const game::GameError& e) {
            EXPECT_EQ(e.code(), type == 0 ? "NOT_ENOUGHT_GOLD" : "NOT_ENOUGHT_RUBY");
        }
    }
    EXPECT_EQ(skills().toJson(), before);
    EXPECT_EQ(data().missionData->getMission("UP-SKILL")->done, 0);
}

TEST_F(SkillDataTest, MaxLevelHasNoPriceAndUpgradesNothing) {
    player().gold = 1000000;
    player().ruby = 1000000;
    SkillSave& strike = save("NORMAL-ATK");
    strike.level = 10;
    const auto* skill = data().skillDefine->getSkill("NORMAL-ATK");
    EXPECT_EQ(skill->getGoldNextLevel(10), -1);
    EXPECT_EQ(skill->getRubyNextLevel(10), -1);
    EXPECT_FALSE(skillUp().canUpgradeGold(strike));
    EXPECT_FALSE(skillUp().canUpgradeRuby(strike));
    skillUp().upgrade(strike, 0);
    skillUp().upgrade(strike, 1);
    EXPECT_EQ(strike.level, 10);
    EXPECT_EQ(player().gold, 1000000);
    EXPECT_EQ(player().ruby, 1000000);
    EXPECT_EQ(strike.getLevelString(), "Lv.10/10");
}

TEST_F(SkillDataTest, NothingHappensWhileTheMenuTutorialRuns) {
    player().gold = 100000;
    SkillSave& tornado = open("TORNADO");
    game::TutorialManager::isTutorialing() = true;
    skillUp().upgrade(tornado, 0);
    game::TutorialManager::isTutorialing() = false;
    EXPECT_EQ(tornado.level, 0);
    EXPECT_EQ(player().gold, 100000);
}

TEST_F(SkillDataTest, PassiveUpgradeRecomputesTheStats) {
    player().gold = 1000000;
    // A large bonus so the integer percentage step shows at any base attack.
    const_cast<game::SkillPassive*>(data().skillDefine->getPassive("ADD-ATK"))->effectValue[1] = 100;
    const int atk = player().atk;
    ASSERT_GT(atk, 0);
    skillUp().upgrade(open("ADD-ATK"), 0);
    EXPECT_GT(player().atk, atk);
}

TEST_F(SkillDataTest, UnlearnedSkillsGiveNothingEvenWithAValueAtLevelZero) {
    auto* tornado = const_cast<game::SkillActive*>(data().skillDefine->getActive("TORNADO"));
    auto* vitality = const_cast<game::SkillPassive*>(data().skillDefine->getPassive("ADD-HP"));
    tornado->damages[0] = 99;
    vitality->effectValue[0] = 7;
    EXPECT_EQ(skills().getDamageAskill("TORNADO"), 0);
    EXPECT_EQ(skills().getEffectASkill("ADD-HP"), 0);
    save("ADD-HP").level = 3;
    EXPECT_EQ(skills().getEffectASkill("ADD-HP"), vitality->effectValue[3]);
    EXPECT_EQ(skills().getDamageAskill("NORMAL-ATK"),
              data().skillDefine->getActive("NORMAL-ATK")->damages[1]);
    EXPECT_EQ(skills().getDamageAskill("NO-SUCH-SKILL"), 0);
}

TEST(SkillTextTest, DetailReplacesEveryPlaceholderAndOnlyPassivesShowPercent) {
    game::SkillPassive passive;
    passive.detailSkill = "+#VALUE now, #VALUE later";
    passive.effectValue = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    EXPECT_EQ(passive.getDetailSkill(3),
              "+<color=#33FF00FF>15%</color> now, <color=#33FF00FF>15%</color> later");
    game::SkillActive active;
    active.detailSkill = "Deals #VALUE";
    active.damages = {40, 40, 52, 64, 76, 88, 100, 112, 124, 136, 148};
    active.coolDowns = {12, 12, 11, 10, 9, 8, 7, 6, 6, 6, 6};
    EXPECT_EQ(active.getDetailSkill(0), "Deals <color=#33FF00FF>40</color>");
    EXPECT_EQ(active.getCoolDown(2), "CoolDown: <color=#33FF00FF>11</color> sec");
}

TEST(SkillTextTest, CostStringsNeedTenWholeNumbers) {
    std::vector<int> costs;
    EXPECT_TRUE(game::Skill::parseCosts("1,2,3,4,5,6,7,8,9,10", costs));
    EXPECT_EQ(costs[9], 10);
    EXPECT_TRUE(game::Skill::parseCosts("1, 2, 3, 4, 5, 6, 7, 8, 9, 10", costs));
    for (const char* bad : {"1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7,8,9,10,11", "1,2,3,4,5,6,7,8,9,x",
                            "1,2,3,4,5,,7,8,9,10", "", "1,2,3,4,5,6,7,8,9,10,"})
        EXPECT_FALSE(game::Skill::parseCosts(bad, costs)) << bad;
}

}  // namespace
