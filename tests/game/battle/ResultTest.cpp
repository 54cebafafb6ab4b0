// The result screen: stars and bonus by time, level records, the next-level
// rule, the high-score store, and paying every pickup of a battle exactly once.

#include <gtest/gtest.h>

#include <map>

#include "BattleFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameConfig.h"
#include "game/battle/drops/Coin.h"
#include "game/battle/drops/ItemsDrop.h"
#include "game/battle/drops/ListCoins.h"
#include "game/battle/drops/MaterialItems.h"
#include "game/battle/drops/RubyEat.h"
#include "game/battle/flow/BattleBot.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/Timer.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/ScrollItem.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"

namespace {

using game::DataHolder;
using game::GameResult;
using game::HighScore;

/// A result popup in the running scene, with no battle controller: shows
/// outcomes the economy has paid, as a battle or a skip hands them over.
class ResultTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        leaveMenu();
        HighScore::getInstance().reset();  // the records of an earlier run's store
        auto& scene = *game().engine().scenes().activeScene();
        result = &scene.createObject("Result").addComponent<GameResult>(game().session().resultContext());
        DataHolder::selection().difficult = 0;
    }
    /// A battle of `level` ended after `seconds`: paid, then shown.
    void win(const std::string& level, int seconds, bool isWin = true, int gold = 0) {
        game::BattleOutcome outcome;
        outcome.levelName = level;
        outcome.difficulty = DataHolder::selection().difficult;
        outcome.gold = gold;
        outcome.grade(isWin ? game::BattleResult::Victory : game::BattleResult::Lose, seconds);
        game().session().economy().applyBattle(outcome);
        result->show(outcome);
    }
    std::optional<game::HighScoreLevel> record(const std::string& level) {
        return HighScore::getInstance().getRecord(level, DataHolder::selection().difficult);
    }

    GameResult* result = nullptr;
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

// The bonus the result shows is gold the player gets, with the pickups'.
TEST_F(ResultTest, TheStarBonusIsPaidWithThePickupsGold) {
    struct Case {
        int seconds;
        bool isWin;
        int bonus;
    };
    for (const Case c : {Case{60, true, 500}, {150, true, 150}, {300, true, 50}, {60, false, 0}}) {
        const int gold = data().playerData->gold;
        win("1-4", c.seconds, c.isWin, 40);
        EXPECT_EQ(data().playerData->gold, gold + 40 + c.bonus) << c.seconds << " " << c.isWin;
    }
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
    EXPECT_EQ(result->timeRecord, 100);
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

/// Watches the battle's pickups and adds up what the hero's touch took
/// from each, as the pickups themselves show it.
struct PickupWatch {
    int gold = 0, rubies = 0;
    std::map<int, int> materials;  // id -> amount
    size_t scrolls = 0;
    std::map<const void*, bool> available;

    // True once per pickup: it was up for grabs at the last look and is taken now.
    bool taken(const void* pickup, bool up, bool takenLook) {
        const bool was = available[pickup];
        available[pickup] = up;
        return was && !up && takenLook;
    }
    void look(game::GameManager& gm) {
        for (game::Coin* c : game::ListCoins::ins->coins)
            if (taken(c, c->cantGetCoin, true)) gold += c->getCoin;
        for (game::RubyEat* r : gm._rubies)
            if (taken(r, r->canEat, r->effImpact->activeSelf())) rubies += r->value;
        for (game::MaterialItems* m : gm._materials)
            if (taken(m, m->canEat, m->effectEat->activeSelf())) materials[m->code] += m->rd;
        for (game::ItemsDrop* d : gm._itemsDrop)
            if (taken(d, d->canEat, d->impact->activeSelf())) ++scrolls;
    }
};

/// What the player's saved record holds of a battle's currencies and loot.
struct Holdings {
    int gold = 0, ruby = 0;
    std::map<int, int> materials;  // id -> amount
    size_t scrolls = 0;

    explicit Holdings(game::DataHolder& data)
        : gold(data.playerData->gold),
          ruby(data.playerData->ruby),
          scrolls(data.inventory->scrollItems.size()) {
        for (int id = 1; id <= 12; ++id)
            materials[id] = data.inventory->getAllResByCode(
                game::ItemFactory::makeAResItem(*data.mainItemsDefine, id - 1, 1).code);
    }
};

class ResultBattleTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        HighScore::getInstance().reset();
    }
    /// Runs the battle `seconds`, watching its pickups every frame.
    void play(game::GameManager& gm, double seconds) {
        for (long f = std::lround(seconds / engine::Time::fixedStep); f > 0; --f) {
            game().run(engine::Time::fixedStep);
            watch.look(gm);
        }
    }
    /// The hero touches one pickup of each kind: a coin of a fresh throw, a
    /// ruby, two of material 3 and the level's item.
    void touchEveryPickup(game::GameManager& gm) {
        const float x = gm.hero->transform().position.x;
        game::ListCoins::ins->showCoin({x, 0, 0});
        gm._rubies.front()->OnReady(x);
        gm._materials.front()->OnShow(3, 2, x);
        gm._itemsDrop.front()->onShow("ARMOR-KAIRO-GREEN-SCROLL", x);
        watch.look(gm);
        engine::GameObject& hero = gm.hero->gameObject();
        for (game::Coin* c : game::ListCoins::ins->coins)
            if (c->cantGetCoin) {
                c->onTriggerEnter(hero);
                break;
            }
        gm._rubies.front()->onTriggerEnter(hero);
        gm._materials.front()->onTriggerEnter(hero);
        gm._itemsDrop.front()->onTriggerEnter(hero);
        watch.look(gm);
    }
    /// The save holds `before` plus what the watch saw taken and `bonus`.
    void expectPaid(const Holdings& before, int bonus) {
        const Holdings now(data());
        EXPECT_EQ(now.gold, before.gold + watch.gold + bonus);
        EXPECT_EQ(now.ruby, before.ruby + watch.rubies);
        EXPECT_EQ(now.scrolls, before.scrolls + watch.scrolls);
        for (int id = 1; id <= 12; ++id)
            EXPECT_EQ(now.materials.at(id), before.materials.at(id) + watch.materials[id])
                << "material " << id;
    }
    /// The star bonus the battle clock earns.
    static int bonusByClock(const game::GameManager& gm) {
        return game::BattleOutcome::bonusFor(game::BattleOutcome::starsFor(gm.timer->timeCount));
    }

    PickupWatch watch;
};

// A defeat pays what was picked up so far; after a continue, the victory
// pays what came after and its star bonus, and the screen lists the whole.
TEST_F(ResultBattleTest, DefeatContinueVictoryPaysEveryPickupOnce) {
    addLevel("9-1", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    const Holdings before(data());

    touchEveryPickup(gm);
    gm.gameLose();
    play(gm, 8);  // 2 s of game time at a third of the speed
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    EXPECT_EQ(watch.rubies, 1);
    expectPaid(before, 0);  // a defeat earns no star bonus

    gm.continuePlay();
    play(gm, 6);  // the first pickups are free again
    touchEveryPickup(gm);
    gm.gameVictory();
    play(gm, 8);
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    EXPECT_EQ(watch.rubies, 2);
    const int bonus = bonusByClock(gm);
    expectPaid(before, bonus);
    const game::BattleOutcome& shown = gm.gameResult->outcome();
    EXPECT_EQ(shown.gold, watch.gold);  // the screen lists the whole battle
    EXPECT_EQ(shown.starBonus, bonus);
    EXPECT_EQ(gm.gameResult->txtGold->text, "+" + std::to_string(watch.gold));
    EXPECT_EQ(gm.gameResult->rows.size(), 3u);  // the material and the two scrolls
    // The second showing's rows fill the cells from the first one on.
    std::vector<float> cells;
    for (const engine::GameObject* row : gm.gameResult->scrollParrent->children())
        if (!row->destroyed())
            cells.push_back(row->getComponent<engine::RectTransform>()->anchoredPosition.x);
    const float cell = gm.gameResult->slideStep;
    EXPECT_EQ(cells, (std::vector<float>{cell / 2, cell * 1.5f, cell * 2.5f}));

    // The result was paid as it showed: a restart while it is up pays nothing more.
    restart();
    expectPaid(before, bonus);
}

// Each loot row names its loot, so the row reads without knowing the colours:
// a material by its name and amount, a scroll by the equipment it makes.
TEST_F(ResultBattleTest, EachLootRowNamesWhatWasPickedUp) {
    addLevel("9-1", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    touchEveryPickup(gm);  // two of material 3 and "ARMOR-KAIRO-GREEN-SCROLL"
    gm.gameVictory();
    play(gm, 8);
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    const auto& items = *data().mainItemsDefine;
    const auto* scroll = items.getScrollByCode("ARMOR-KAIRO-GREEN-SCROLL");
    ASSERT_NE(scroll, nullptr);
    std::vector<std::pair<std::string, std::string>> shown;  // name, amount
    for (engine::GameObject* row : gm.gameResult->scrollParrent->children()) {
        if (row->destroyed()) continue;
        const engine::GameObject* amount = row->find("numItems");
        shown.emplace_back(row->find("Name")->getComponent<engine::Text>()->text,
                           amount ? amount->getComponent<engine::Text>()->text : "");
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {items.resourceItem[2].name, "+2"}, {items.getMainByCode(scroll->codeProduct)->name, ""}};
    EXPECT_EQ(shown, expected);
}

// The continue buttons keep their own colour while usable, so their white
// captions stay readable, and darken to half once used up.
TEST_F(ResultBattleTest, ContinueButtonsKeepTheirColourUntilUsedUp) {
    addLevel("9-3", {"Grunt", "3", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(3);
    engine::Image& video = *gm.gameResult->btnWatchVideo;
    const engine::Color built = video.color;
    ASSERT_NE(built, (engine::Color{255, 255, 255, 255}));
    gm.gameLose();
    play(gm, 8);
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    EXPECT_EQ(video.color, built);  // a video continue is left
    gm.continuePlay();
    gm.countWatchVideo_playAgain = game::GameConfig::current().numPlayAgain_video;
    gm.gameLose();
    play(gm, 8);
    EXPECT_EQ(video.color,
              (engine::Color{uint8_t(built.r / 2), uint8_t(built.g / 2), uint8_t(built.b / 2), built.a}));
}

// What the victory's slow motion collects is paid with the rest; what the
// hero touches once the result shows is neither counted nor paid, so the
// result's figures are exactly what the store gains.
TEST_F(ResultBattleTest, PickupsCountUntilTheResultShowsAndNotAfter) {
    addLevel("9-2", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(2);
    const Holdings before(data());
    for (int turn = 0; turn < 3; ++turn) {
        startTurn(gm);
        while (onField() > 0) {
            gm.enemiesPlaying.front()->hit(100000000);
            play(gm, 0.05);
        }
    }
    ASSERT_TRUE(gm.battleWon());
    touchEveryPickup(gm);  // the last enemy has just fallen
    play(gm, 8);
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    EXPECT_EQ(watch.rubies, 1);
    expectPaid(before, bonusByClock(gm));

    const Holdings atResult(data());
    game().run(6);  // the pickups of the first touch are free again
    touchEveryPickup(gm);
    play(gm, 1);
    EXPECT_EQ(watch.rubies, 1);  // nothing was taken
    const Holdings after(data());
    EXPECT_EQ(after.gold, atResult.gold);
    EXPECT_EQ(after.ruby, atResult.ruby);
    EXPECT_EQ(after.materials, atResult.materials);
    EXPECT_EQ(after.scrolls, atResult.scrolls);
}

// The bot fights a real level; the hero collects through the physics
// contacts alone. The save gains exactly what the pickups gave, plus the
// star bonus the battle clock earns.
TEST_F(ResultBattleTest, ABotBattlePaysWhatTheHeroPickedUpThroughContacts) {
    data().playerData->addExp(900000000);  // the top level: no level-up bonus in between
    auto& gm = enter(3, false, 1);
    const Holdings before(data());
    game::BattleBot bot;
    for (int frame = 0; frame < 60 * 600 && !(gm.gameResult->popup->activeSelf() && gm.gameResult->can_click);
         ++frame) {
        bot.act(gm);
        play(gm, engine::Time::fixedStep);
    }
    ASSERT_TRUE(gm.gameResult->popup->activeSelf());
    ASSERT_TRUE(gm.gameResult->outcome().won());
    EXPECT_GT(watch.gold, 0);  // the hero walked over coins
    expectPaid(before, bonusByClock(gm));
}

}  // namespace
