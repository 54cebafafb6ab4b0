// The result screen: stars and bonus by time, level records, the next-level
// rule, the high-score store, and paying a battle's takings exactly once.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/ui/Text.h"
#include "game/battle/drops/Coin.h"
#include "game/battle/drops/ItemsDrop.h"
#include "game/battle/drops/ListCoins.h"
#include "game/battle/drops/MaterialItems.h"
#include "game/battle/drops/RubyEat.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/Timer.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"

namespace {

using game::DataHolder;
using game::GameResult;
using game::HighScore;

/// A result popup and a battle clock in the running scene, with no battle
/// controller: shows a result for a chosen clock reading.
class ResultTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        leaveMenu();
        HighScore::getInstance().reset();  // the records of an earlier run's store
        auto& scene = *game().engine().scenes().activeScene();
        result = &scene.createObject("Result").addComponent<GameResult>();
        timer = &scene.createObject("Clock").addComponent<game::Timer>();
        DataHolder::selection().difficult = 0;
    }
    void win(const std::string& level, int seconds, bool isWin = true) {
        game::GameSave::current().levelName = level;
        timer->timeCount = seconds;
        result->show(isWin);
    }
    std::optional<game::HighScoreLevel> record(const std::string& level) {
        return HighScore::getInstance().getRecord(level, DataHolder::selection().difficult);
    }

    GameResult* result = nullptr;
    game::Timer* timer = nullptr;
};

TEST_F(ResultTest, StarsAndBonusChangeAtTwoMinutesAndThreeAndAHalf) {
    struct Case {
        int seconds, stars, bonus;
    };
    for (const Case c :
         {Case{0, 3, 500}, {119, 3, 500}, {120, 2, 150}, {209, 2, 150}, {210, 1, 50}, {900, 1, 50}}) {
        win("1-2", c.seconds);
        EXPECT_EQ(result->numStar, c.stars) << c.seconds;
        EXPECT_EQ(result->goldBonus, c.bonus) << c.seconds;
    }
    win("1-3", 150, false);
    EXPECT_EQ(result->numStar, 0);
    EXPECT_EQ(result->goldBonus, 0);
}

TEST_F(ResultTest, TheBonusIsShownButNeverPaid) {
    const int gold = data().playerData->gold;
    game::GameSave::current().getCoin = 40;
    win("1-4", 60);
    EXPECT_EQ(result->goldBonus, 500);
    EXPECT_EQ(data().playerData->gold, gold + 40);
}

TEST_F(ResultTest, RecordsKeepTheFastestVictoryOnly) {
    win("1-5", 150);  // first victory: the record
    EXPECT_EQ(record("1-5")->time, 150);
    EXPECT_EQ(record("1-5")->numStar, 2);
    win("1-5", 180);  // slower: unchanged
    EXPECT_EQ(record("1-5")->time, 150);
    EXPECT_EQ(result->timeRecord, 150);
    win("1-5", 60, false);  // a defeat never writes
    EXPECT_EQ(record("1-5")->time, 150);
    win("1-5", 100);  // faster: time and stars replaced
    EXPECT_EQ(record("1-5")->time, 100);
    EXPECT_EQ(record("1-5")->numStar, 3);
    DataHolder::selection().difficult = 2;  // each difficulty keeps its own
    EXPECT_FALSE(record("1-5"));
}

TEST_F(ResultTest, TheSeedRecordOfOneOneGivesWayToTheFirstVictory) {
    ASSERT_TRUE(record("1-1"));
    EXPECT_EQ(record("1-1")->time, 0);
    win("1-1", 300);
    EXPECT_EQ(record("1-1")->time, 300);
    EXPECT_EQ(record("1-1")->numStar, 1);
}

TEST_F(ResultTest, HighScoreSeedsAnEmptyStoreAndReadsBackWhatItWrote) {
    engine::PrefStore& prefs = store();
    prefs.deleteKey("highScore");
    auto& scores = HighScore::getInstance();
    EXPECT_FALSE(scores.getRecord("1-2", 0));
    EXPECT_EQ(prefs.getString("highScore"),
              R"({"listHighScore":[{"levelName":"1-1","time":0,"numStar":0,"difficult":0}]})");
    scores.setRecord("2-13", 95, 3, 1);
    HighScore::getInstance().reset();  // a new run reads the store afresh
    const auto r = scores.getRecord("2-13", 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->time, 95);
    EXPECT_EQ(r->numStar, 3);
    EXPECT_TRUE(scores.getRecord("1-1", 0));
}

TEST_F(ResultTest, NextGoesAlongTheChapterThenToTheNextChapterThenTheNextDifficulty) {
    struct Case {
        int map, level, difficult;
        int nextMap, nextLevel, nextDifficult;
    };
    for (const Case c : {Case{1, 1, 0, 1, 2, 0},
                         {1, 20, 0, 2, 1, 0},
                         {2, 19, 1, 2, 20, 1},
                         {2, 20, 0, 1, 1, 1},
                         {2, 20, 1, 1, 1, 2},
                         {2, 20, 2, 2, 20, 2}}) {
        DataHolder::selection().selectedMap = c.map;
        DataHolder::selection().selectedlevel = c.level;
        DataHolder::selection().difficult = c.difficult;
        game::GameSave::current().isNextGame = false;
        result->can_click = true;
        result->btnNext();
        EXPECT_EQ(DataHolder::selection().selectedMap, c.nextMap)
            << c.map << "-" << c.level << " d" << c.difficult;
        EXPECT_EQ(DataHolder::selection().selectedlevel, c.nextLevel)
            << c.map << "-" << c.level << " d" << c.difficult;
        EXPECT_EQ(DataHolder::selection().difficult, c.nextDifficult)
            << c.map << "-" << c.level << " d" << c.difficult;
        EXPECT_TRUE(game::GameSave::current().isNextGame);
    }
    result->can_click = false;  // until the stars are shown nothing moves
    result->btnNext();
    EXPECT_EQ(DataHolder::selection().selectedlevel, 20);
}

class ResultBattleTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        HighScore::getInstance().reset();
    }
};

TEST_F(ResultBattleTest, DefeatContinueVictoryPaysTheTakingsOnce) {
    addLevel("9-1", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    auto& player = *data().playerData;
    auto& inventory = *data().inventory;
    const std::string material = game::ItemFactory::makeAResItem(2, 1).code;
    const int gold = player.gold, ruby = player.ruby, materials = inventory.getAllResByCode(material);
    const size_t scrolls = inventory.scrollItems.size();

    game::GameSave::current().getCoin = 100;
    game::GameSave::current().getRuby = 2;
    game::GameSave::current().itemsEat[2] = 3;
    gm.gameResult->itemEat = {"ARMOR-KAIRO-GREEN-SCROLL"};
    gm.gameLose();
    game().run(8);  // 2 s of game time at a third of the speed
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    EXPECT_EQ(player.gold, gold + 100);
    EXPECT_EQ(player.ruby, ruby + 2);
    EXPECT_EQ(inventory.getAllResByCode(material), materials + 3);
    EXPECT_EQ(inventory.scrollItems.size(), scrolls + 1);

    gm.continuePlay();
    game::GameSave::current().getCoin += 50;  // collected after the continue
    game::GameSave::current().itemsEat[2] += 1;
    gm.gameVictory();
    game().run(8);
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    EXPECT_EQ(gm.gameResult->numStar, 3);
    EXPECT_EQ(player.gold, gold + 150);
    EXPECT_EQ(player.ruby, ruby + 2);
    EXPECT_EQ(inventory.getAllResByCode(material), materials + 4);
    EXPECT_EQ(inventory.scrollItems.size(), scrolls + 1);
    EXPECT_EQ(gm.gameResult->txtGold->text, "+150");  // the screen still lists the whole battle
    EXPECT_EQ(gm.gameResult->rows.size(), 2u);
}

// The hero touches one pickup of each kind: a coin of its throw, a ruby, a
// material and the level's item. Returns the coin's value.
int touchEveryPickup(game::GameManager& gm) {
    const float x = gm.hero->transform().position.x;
    game::ListCoins::ins->showCoin({x, 0, 0});
    game::Coin* coin = nullptr;
    for (game::Coin* c : game::ListCoins::ins->coins)
        if (c->cantGetCoin) coin = c;
    gm._rubies.front()->OnReady(x);
    gm._materials.front()->OnShow(3, 2, x);
    gm._itemsDrop.front()->onShow("ARMOR-KAIRO-GREEN-SCROLL", x);
    engine::GameObject& hero = gm.hero->gameObject();
    coin->onTriggerEnter(hero);
    gm._rubies.front()->onTriggerEnter(hero);
    gm._materials.front()->onTriggerEnter(hero);
    gm._itemsDrop.front()->onTriggerEnter(hero);
    return coin->getCoin;
}

// What the victory's slow motion collects is paid with the rest; what the
// hero touches once the result shows is neither counted nor paid, so the
// result's figures are exactly what the store gains.
TEST_F(ResultBattleTest, PickupsCountUntilTheResultShowsAndNotAfter) {
    addLevel("9-2", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(2);
    for (int turn = 0; turn < 3; ++turn) {
        startTurn(gm);
        killAll();
    }
    ASSERT_TRUE(gm.battleWon());
    auto& save = game::GameSave::current();
    auto& player = *data().playerData;
    const int gold = player.gold - save.getCoin, ruby = player.ruby - save.getRuby;
    const int slowMotionCoin = touchEveryPickup(gm);  // the last enemy has just fallen
    EXPECT_GE(save.getCoin, slowMotionCoin);
    EXPECT_EQ(save.getRuby, 1);
    EXPECT_EQ(save.itemsEat[2], 2);
    EXPECT_EQ(gm.gameResult->itemEat.size(), 1u);
    game().run(8);
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    const int shownGold = save.getCoin;
    EXPECT_EQ(player.gold, gold + shownGold);
    EXPECT_EQ(player.ruby, ruby + 1);

    game().run(6);  // the pickups of the first touch are free again
    touchEveryPickup(gm);
    EXPECT_EQ(save.getCoin, shownGold);
    EXPECT_EQ(save.getRuby, 1);
    EXPECT_EQ(save.itemsEat[2], 2);
    EXPECT_EQ(gm.gameResult->itemEat.size(), 1u);
    EXPECT_EQ(player.gold, gold + shownGold);
    EXPECT_EQ(player.ruby, ruby + 1);
}

}  // namespace
