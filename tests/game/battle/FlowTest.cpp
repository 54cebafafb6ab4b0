// The battle flow: releases, gates, bosses, victory, continues, the
// tutorial battle and leaving the battle.

#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTap.h"
#include "engine/ui/Text.h"
#include "game/battle/GameConfig.h"
#include "game/battle/drops/EnemiesPooling.h"
#include "game/battle/drops/RubyEat.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/data/ButtonTimeCountDown.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/player/PlayerData.h"
#include "game/services/ads/house/HouseAdsProvider.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"

namespace {

class FlowTest : public BattleFixture {
  protected:
    /// A person's tap at the centre of `widget`, and the frame that routes it.
    void tap(const engine::GameObject& widget) {
        ASSERT_TRUE(engine::tapCentre(*game().engine().service<engine::Input>(), widget));
        game().run(engine::Time::fixedStep);
    }
    /// The popup the battle scene shows its notices in.
    static game::NotificationPopup& popup(game::GameManager& gm) {
        return dynamic_cast<game::NotificationPopup&>(*gm.notice);
    }
};

TEST_F(FlowTest, TenEnemyTurnReleasesPacedThenOnKillsThenTheRestTogether) {
    addLevel("9-1", {"Grunt", "10", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    gm.startGame();
    EXPECT_EQ(gm.num_1s, 5);
    EXPECT_EQ(gm.num_2s, 1);
    EXPECT_EQ(gm.num_die, 1);
    EXPECT_EQ(gm.num_dieAll, 3);
    game().run(engine::Time::fixedStep);
    EXPECT_EQ(onField(), 1);  // one at once
    game().run(4.2);
    EXPECT_EQ(onField(), 5);  // four more at 1 s intervals
    game().run(2.5);
    EXPECT_EQ(onField(), 5);
    game().run(0.6);
    EXPECT_EQ(onField(), 6);  // one after 3 s more
    game().run(10);
    EXPECT_EQ(onField(), 6);  // the paced counts are spent
    kill(1);
    EXPECT_EQ(onField(), 6);  // a kill brings one more while fewer than 7 stand
    EXPECT_EQ(gm.enemiesTurn1.size(), 3u);
    kill(5);
    EXPECT_EQ(onField(), 1);  // no kill-triggered releases left
    kill(1);
    EXPECT_EQ(onField(), 3);  // the field emptied: the last three together
    EXPECT_TRUE(gm.enemiesTurn1.empty());
    EXPECT_FALSE(gm.boxGameStart->activeSelf());
    killAll();
    EXPECT_TRUE(gm.boxGameStart->activeSelf());
}

TEST_F(FlowTest, PacedReleaseWaitsWhileSevenStandWithoutSpendingItsCounts) {
    addLevel("9-7", {"Grunt", "20", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(7);
    startTurn(gm);  // 10 paced at 1 s
    game().run(12);
    EXPECT_EQ(onField(), game::GameConfig::current().maxEnemiesPlaying);
    EXPECT_EQ(gm.num_1s, 3);
    kill(1);  // the kill-triggered release refills the field
    game().run(1.1);
    EXPECT_EQ(onField(), game::GameConfig::current().maxEnemiesPlaying);
}

TEST_F(FlowTest, GatesAndCameraBoundsFollowTheTurns) {
    addLevel("9-2", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(2);
    struct Expect {
        float doorLeft, doorRight, zoneLeft, boxX, zoneRight;
    };
    const Expect turns[] = {{-5.5f, 22.5f, 2, 33.5f, 42.5f}, {22.5f, 50.5f, 30, 61.5f, 70.5f}};
    for (const auto& t : turns) {
        const float zoneRightBefore = gm.cam->zoneRight;
        startTurn(gm);
        EXPECT_FALSE(gm.boxGameStart->activeSelf());
        EXPECT_TRUE(gm.doorLeft->activeSelf());
        EXPECT_FLOAT_EQ(gm.doorLeft->transform().position.x, t.doorLeft);
        EXPECT_FLOAT_EQ(gm.doorRight->transform().position.x, t.doorRight);
        EXPECT_FLOAT_EQ(gm.cam->zoneLeft, t.zoneLeft);
        EXPECT_FLOAT_EQ(gm.cam->zoneRight, zoneRightBefore);
        EXPECT_EQ(onField(), 1);
        kill(1);
        EXPECT_EQ(onField(), 0);  // a one-enemy turn releases nothing more
        EXPECT_TRUE(gm.boxGameStart->activeSelf());
        EXPECT_FLOAT_EQ(gm.boxGameStart->transform().position.x, t.boxX);
        EXPECT_FLOAT_EQ(gm.cam->zoneRight, t.zoneRight);
        EXPECT_FLOAT_EQ(gm.cam->zoneLeft, t.zoneLeft);  // the left bound moves only at the next start
        EXPECT_FALSE(gm.doorLeft->activeSelf());
        EXPECT_TRUE(gm.hand->activeSelf());
    }
    startTurn(gm);
    EXPECT_FLOAT_EQ(gm.doorLeft->transform().position.x, 50.5f);
    EXPECT_FLOAT_EQ(gm.doorRight->transform().position.x, 78.5f);
    EXPECT_FLOAT_EQ(gm.cam->zoneLeft, 58);
    kill(1);  // no boss: victory follows the last enemy of turn 3
    EXPECT_FALSE(game::GameSave::current().endGame);
    game().run(7);
    EXPECT_TRUE(game::GameSave::current().endGame);
    EXPECT_TRUE(gm.gameResult->popup->activeSelf());
}

TEST_F(FlowTest, AHeroWhoClearsTheFieldAtOnceStillMeetsEveryEnemyOfTheTurn) {
    // Five enemies: two paced at 1 s, one at 3 s, one batch and one that
    // waits for a death on a busy field, which never comes when every
    // release is cut down at once.
    addLevel("9-8", {"Grunt", "5", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(8);
    startTurn(gm);
    for (int frame = 0; frame < 20 * 60 && !gm.boxGameStart->activeSelf(); ++frame) {
        killAll();
        game().run(1.0 / 60);
    }
    EXPECT_TRUE(gm.enemiesTurn1.empty());
    EXPECT_TRUE(gm.boxGameStart->activeSelf()) << "the gate to turn 2 opens";
}

TEST_F(FlowTest, HoweverTheBattleSceneGoesItsEnemiesGoBackToThePoolIdle) {
    addLevel("9-9", {"Grunt", "4", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(9);
    startTurn(gm);
    game().run(1.5);
    std::vector<game::Enemies*> battle = gm.enemiesPlaying;
    battle.insert(battle.end(), gm.enemiesTurn1.begin(), gm.enemiesTurn1.end());
    ASSERT_GE(gm.enemiesPlaying.size(), 2u);
    leaveMenu();  // another scene, not through the battle's own leaving
    game().run(1);
    for (const game::Enemies* enemy : battle) {
        EXPECT_FALSE(enemy->gameObject().activeSelf());
        EXPECT_EQ(enemy->hero, nullptr);
        EXPECT_EQ(std::count(game::EnemiesPooling::instance->listEnemy.begin(),
                             game::EnemiesPooling::instance->listEnemy.end(), enemy),
                  1);
    }
}

TEST_F(FlowTest, TwoBossesEnterTogetherWithOneWarningAfterTurnThree) {
    addLevel("9-3", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Brute", "2", "3"});
    auto& gm = enter(3);
    ASSERT_TRUE(gm.hadBoss);
    for (int turn = 0; turn < 3; ++turn) {
        startTurn(gm);
        kill(1);
    }
    EXPECT_EQ(onField(), 2);
    EXPECT_TRUE(gm.listBoss.empty());
    EXPECT_TRUE(gm.warningBoss->activeSelf());
    for (auto* boss : gm.enemiesPlaying) EXPECT_TRUE(boss->isBoss);
    game().run(3.1);
    EXPECT_FALSE(gm.warningBoss->activeSelf());
    // A fallen boss leaves a burst that removes itself once it has played.
    auto bursts = [this] {
        int shown = 0;
        for (const auto* root : game().engine().scenes().activeScene()->roots())
            shown += root->name() == "BossBurst" && root->activeSelf() && !root->destroyed();
        return shown;
    };
    kill(1);
    EXPECT_EQ(bursts(), 1);
    game().run(7);
    EXPECT_EQ(bursts(), 0);
    EXPECT_FALSE(game::GameSave::current().endGame);  // one boss still stands
    kill(1);
    game().run(7);
    EXPECT_TRUE(game::GameSave::current().endGame);
}

TEST_F(FlowTest, ShortBossArrayMeansNoBoss) {
    addLevel("9-4", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Brute"});
    auto& gm = enter(4);
    EXPECT_FALSE(gm.hadBoss);
    EXPECT_TRUE(gm.listBoss.empty());
}

TEST_F(FlowTest, ContinuesByRubyCostThirtySixtyAHundredFiftyThenStop) {
    addLevel("9-5", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(5);
    startTurn(gm);
    auto& player = *data().playerData;
    player.ruby = 1000;
    const int prices[] = {30, 60, 150};
    for (int price : prices) {
        gm.hero->HP = 0;
        gm.hero->HpBefore = 801;
        gm.gameLose();
        const int before = player.ruby;
        gm.continueRuby();
        EXPECT_EQ(player.ruby, before - price);
        EXPECT_EQ(gm.hero->HP, 400);  // half, rounded down
        EXPECT_FALSE(game::GameSave::current().endGame);
    }
    gm.gameLose();
    gm.continueRuby();
    EXPECT_EQ(player.ruby, 1000 - 240);
    EXPECT_TRUE(game::GameSave::current().endGame);
    // A video continue is still allowed once after the ruby ones.
    gm.watchVideo();
    game().run(6);  // the video plays to its end
    EXPECT_FALSE(game::GameSave::current().endGame);
    EXPECT_EQ(gm.countWatchVideo_playAgain, 1);
    gm.gameLose();
    game().run(3);  // a second video would have time to load
    gm.watchVideo();
    game().run(6);  // and to play to its end
    EXPECT_TRUE(game::GameSave::current().endGame);
}

TEST_F(FlowTest, TooFewRubiesShowsThePriceAndSpendsNothing) {
    addLevel("9-5", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(5);
    data().playerData->ruby = 29;
    gm.gameLose();
    game().run(8);  // the result shows after 2 s of game time at 0.3
    gm.continueRuby();
    EXPECT_EQ(data().playerData->ruby, 29);
    EXPECT_EQ(gm.countRuby_playAgain, 0);
    ASSERT_TRUE(gm.notice->showing());
    EXPECT_EQ(popup(gm).content->text, "You need");
    EXPECT_EQ(popup(gm).value->text, "30");
    EXPECT_TRUE(popup(gm).image->gameObject().activeSelf());
    EXPECT_EQ(popup(gm).image->sprite, gm.spr_ruby);
    tap(popup(gm).okButton->gameObject());  // above the result: a tap on OK reaches it
    EXPECT_TRUE(gm.shop->activeSelf());
    game().run(0.35);
    EXPECT_FALSE(gm.notice->showing());
}

TEST_F(FlowTest, OnlyAVideoWatchedToTheEndContinues) {
    using Mode = game::Services::Ads::HouseAdsProvider::Mode;
    struct Case {
        Mode mode;
        bool continues;
    };
    const Case cases[] = {{Mode::Fail, false}, {Mode::Skip, false}, {Mode::None, false}, {Mode::Watch, true}};
    addLevel("9-5", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& ads = *game().engine().service<game::Services::Ads::HouseAdsProvider>();
    for (const Case& c : cases) {
        ads.setMode(c.mode);
        auto& gm = enter(5);
        game().run(3);  // a video has time to load
        gm.gameLose();
        gm.watchVideo();
        game().run(6);  // the video plays to its end or is closed
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(game::GameSave::current().endGame, !c.continues);
        EXPECT_EQ(game::GameManager::Instance->countWatchVideo_playAgain, c.continues ? 1 : 0);
    }
}

TEST_F(FlowTest, AVideoAnswerAfterItsBattleWasLeftChangesNothing) {
    using Mode = game::Services::Ads::HouseAdsProvider::Mode;
    game().engine().service<game::Services::Ads::HouseAdsProvider>()->setMode(Mode::Watch);
    addLevel("9-5", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& asked = enter(5);
    game().run(3);  // a video has time to load
    asked.gameLose();
    asked.watchVideo();  // answers once the video has played for 5 s

    // Before the answer the player is already in the next battle, lost too.
    auto& later = enter(5);  // may well stand where the first one stood
    data().playerData->ruby = 100;
    later.gameLose();
    const int hp = later.hero->HP;
    game().run(6);
    EXPECT_TRUE(game::GameSave::current().endGame);
    EXPECT_EQ(later.countWatchVideo_playAgain, 0);
    EXPECT_EQ(later.countRuby_playAgain, 0);
    EXPECT_EQ(later.hero->HP, hp);
    EXPECT_EQ(data().playerData->ruby, 100);
}

TEST_F(FlowTest, ContinueResumesPacedReleasesAfterOneSecond) {
    addLevel("9-6", {"Grunt", "10", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(6);
    startTurn(gm);
    game().run(0.5);
    gm.gameLose();  // the battle is decided: the paced routine stops after its pending release
    game().run(8);  // the result shows after 2 s of game time at 0.3 and restores the time scale
    EXPECT_EQ(onField(), 2);
    data().playerData->ruby = 100;
    gm.continueRuby();
    game().run(0.9);
    EXPECT_EQ(onField(), 2);
    game().run(0.3);
    EXPECT_EQ(onField(), 3);
}

TEST_F(FlowTest, AfterAContinueEveryEnemyOnTheFieldActsAgain) {
    addLevel("9-7", {"Grunt", "6", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(7);
    startTurn(gm);
    gm.hero->transform().position.x = 8;  // far from both doors: every enemy must walk to fight
    game().run(1.5);
    gm.gameLose();
    game().run(30);  // the player reads the result: every walk has ended meanwhile, deciding nothing
    auto distance = [](const game::Enemies* enemy) { return std::fabs(enemy->transform().position.x - 8); };
    std::vector<game::Enemies*> far;  // out of their attack window: they can only act by walking
    std::vector<float> before;
    for (auto* enemy : gm.enemiesPlaying)
        if (distance(enemy) > enemy->distanceMax + 1) {
            far.push_back(enemy);
            before.push_back(distance(enemy));
        }
    ASSERT_GE(far.size(), 2u);
    data().playerData->ruby = 100;
    gm.continueRuby();
    game().run(2);
    for (size_t i = 0; i < far.size(); ++i)
        EXPECT_LT(distance(far[i]), before[i] - 1) << "enemy " << i << " stands still";
}

TEST_F(FlowTest, ABlowAfterTheLastKillCannotTurnTheVictoryIntoADefeat) {
    addLevel("9-8", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(8);
    for (int turn = 0; turn < 3; ++turn) {
        startTurn(gm);
        killAll();
    }
    ASSERT_TRUE(gm.battleWon());
    gm.hero->hit(gm.hero->HP * 2);  // a shot still flying when the last enemy fell
    EXPECT_FALSE(gm.hero->isDie);
    gm.gameLose();
    EXPECT_FALSE(game::GameSave::current().endGame) << "the victory's slow motion runs on";
    game().run(10);
    EXPECT_TRUE(gm.gameResult->groupWin->activeSelf());
    EXPECT_FALSE(gm.gameResult->groupLose->activeSelf());
    EXPECT_GT(gm.gameResult->numStar, 0);
}

TEST_F(FlowTest, TutorialBattleEndsAfterTurnOneAndReloadsTheRealBattle) {
    addLevel("9-8", {"Grunt", "2", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(8, true);
    EXPECT_FALSE(gm.tutorialDone);
    startTurn(gm);
    game().run(1.1);
    killAll();
    EXPECT_EQ(game::Prefs::store().getInt("theFirstGamePlay"), 1);
    EXPECT_FALSE(gm.boxGameStart->activeSelf());               // no gate in the tutorial
    for (auto* ruby : gm._rubies) EXPECT_FALSE(ruby->canEat);  // nothing drops
    game().run(3.9);                                           // 2 s of game time at half speed
    EXPECT_FALSE(gm.notice->showing());
    game().run(0.2);
    ASSERT_TRUE(gm.notice->showing());
    EXPECT_EQ(popup(gm).content->text, "You do very well! We will start the real fight now.");
    tap(popup(gm).okButton->gameObject());
    EXPECT_NE(gm.loading(), nullptr);
    game().run(1);
    auto* next = game::GameManager::Instance;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->loading(), nullptr);  // a new battle, not the one that left
    EXPECT_TRUE(next->tutorialDone);
}

TEST_F(FlowTest, LeavingHandsEveryEnemyNotKilledBackToThePool) {
    addLevel("9-9", {"Grunt", "4", "1"}, {"Runner", "3", "1"}, {"Grunt", "1", "1"}, {"Brute", "1", "5"});
    auto& gm = enter(9);
    startTurn(gm);
    game().run(1.1);
    ASSERT_EQ(onField(), 2);
    kill(1);
    auto* pool = game::EnemiesPooling::Instance();
    const size_t before = pool->listEnemy.size();
    gm.loadScene("MainMenu");
    EXPECT_EQ(pool->listEnemy.size(), before + 8);  // 3 of turn 1, 3, 1 and the boss
    game().run(1);
    EXPECT_EQ(game().engine().scenes().activeScene()->name(), "MainMenu");
    // The next battle destroys them and clones its own.
    addLevel("9-10", {"Runner", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    const engine::Handle<game::Enemies> pooled(pool->listEnemy.front());
    auto& next = enter(10);
    game().run(0.1);
    EXPECT_TRUE(pool->listEnemy.empty());
    EXPECT_FALSE(pooled);
    EXPECT_EQ(next.enemiesTurn1.size(), 3u);
}

}  // namespace

namespace {

class FlowKeysTest : public BattleFixture {};

TEST_F(FlowKeysTest, ArrowsMoveTheHeroAndReleasingStops) {
    addLevel("9-11", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(11);
    auto& input = *game().engine().service<engine::Input>();
    input.setKey("Right", true);
    game().run(engine::Time::fixedStep);
    EXPECT_EQ(gm.joytickArrow, 1);
    EXPECT_EQ(gm.hero->arrow, 1);
    input.setKey("Right", false);
    game().run(engine::Time::fixedStep);
    EXPECT_EQ(gm.joytickArrow, 0);
    input.setKey("GamepadDpleft", true);
    game().run(engine::Time::fixedStep);
    EXPECT_EQ(gm.hero->arrow, -1);
}

// A learned skill's button is live, ready, and recharges in the cooldown of
// its level as the skill tree shows it; an unlearned one stays locked.
TEST_F(FlowKeysTest, LearnedSkillsAreLiveWithTheirLevelsCooldown) {
    auto& skills = *data().skillData;
    skills.getASkill("TORNADO")->level = 3;
    skills.getASkill("SOLRAY")->level = 2;
    addLevel("9-13", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(13);
    const auto& define = *data().skillDefine;
    struct Case {
        size_t button;
        bool live;
        float cooldown;
    };
    for (const Case c :
         {Case{0, true, static_cast<float>(define.getActive("TORNADO")->getCoolDownSeconds(3))},
          Case{1, false, 0},
          Case{2, true, static_cast<float>(define.getActive("SOLRAY")->getCoolDownSeconds(2))},
          Case{3, false, 0}}) {
        SCOPED_TRACE(c.button);
        const auto& button = *gm.btnTimeCountDowns[c.button];
        EXPECT_EQ(button.gameObject().activeSelf(), c.live);
        if (!c.live) continue;
        EXPECT_EQ(button.time, c.cooldown);
        EXPECT_EQ(button.ratio, 0);  // ready at the start
    }
    gm.skillSingle();
    game().run(1);
    EXPECT_NEAR(gm.btnTimeCountDowns[0]->ratio, 1 - 1 / gm.btnTimeCountDowns[0]->time, 0.05);
}

TEST_F(FlowKeysTest, InputIsBlockedDuringTheIntro) {
    addLevel("9-12", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(12);
    game::GameSave::current().gamePasue = true;
    gm.moveRight();
    EXPECT_EQ(gm.joytickArrow, 1);  // the direction is remembered
    EXPECT_NE(gm.hero->arrow, 1);   // but the hero does not move
    gm.skillSingle();
    EXPECT_EQ(gm.btnTimeCountDowns[0]->ratio, 0);  // no cooldown started
}

}  // namespace
