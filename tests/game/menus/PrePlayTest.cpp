/*
 * Drives the sheet that opens over the level map before a battle. A test opens the map, selects a
 * level, then presses a button of the sheet or calls its handler, and compares energy, tickets,
 * gold and inventory with copies taken beforehand. The map writes the chosen level into
 * DataHolder::selection() and the sheet reads it from there, so some tests alter the selection by
 * hand and call init() or play() again. A refusal is read from lastResult or from the popup it
 * raises. Skips need a starred win recorded before the level is opened.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/battle/GameSave.h"
#include "game/battle/result/GameResult.h"
#include "game/data/GameError.h"
#include "game/items/GetScrollItemById.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/services/ads/house/HouseAdsProvider.h"
#include "tests/game/menus/LevelMapFixture.h"

using game::DataHolder;
using game::GameSave;
using game::PrePlay;

namespace {

// The shortcuts return references into the live game state. A change made through them is what the
// sheet sees, and a value to compare later has to be copied out before the action.
class PrePlayTest : public LevelMapFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }
    game::DataHolder& holder() { return data(); }
    /// Opens the sheet of level `level` of map 1 from the map.
    void openLevel(int level) {
        // The map is opened before a level is selected on it. Nodes count from zero while levels
        // count from one, so level 1 is node 0.
        openMap();
        map_->selectLevel(level - 1);
    }
    // The looked-up asset is dereferenced at once, so the name must be that of an existing level,
    // such as 1-1.
    const game::LevelData& level(const std::string& name) {
        return *game().assets().level(game::LevelData::assetPath(name));
    }
};

TEST_F(PrePlayTest, SheetShowsTheLevelsDropsBonusesAndMode) {
    openLevel(1);
    const auto& data = level("1-1");
    EXPECT_EQ(sheet_->name->text, "1-1");
    EXPECT_EQ(sheet_->des->text, data.description);
    EXPECT_EQ(sheet_->goldBonus->text, std::to_string(data.gold));
    EXPECT_EQ(sheet_->expBonus->text, std::to_string(data.exp));
    EXPECT_TRUE(sheet_->modeTitles[0]->activeSelf());
    EXPECT_FALSE(sheet_->modeTitles[1]->activeSelf());

    // Materials: each id once, in order of first appearance over the three arrays.
    std::vector<int> ids;
    // Each array is a flat list of id and amount pairs, hence the step of two. With {3,2,5,1} in
    // one turn and {3,4} in the next, the ids become 3 and 5.
    for (const auto* turn : {&data.materialTurn1, &data.materialTurn2, &data.materialTurn3})
        for (size_t i = 0; i < turn->size(); i += 2)
            if (std::find(ids.begin(), ids.end(), (*turn)[i]) == ids.end()) ids.push_back((*turn)[i]);
    const auto& materials = holder().mainItemsDefine->resourceItem;
    for (size_t k = 0; k < sheet_->materialNames.size(); ++k) {
        SCOPED_TRACE(k);
        // Checks both directions: with two ids, rows 0 and 1 must be active and the rows after
        // them hidden.
        ASSERT_EQ(sheet_->materialNames[k]->gameObject().activeSelf(), k < ids.size());
        if (k < ids.size()) {
            // Material ids start at 1, so id 1 is entry 0 of the table.
            EXPECT_EQ(sheet_->materialNames[k]->text, materials[ids[k] - 1].name);
        }
    }
    // Scrolls name the equipment they make.
    for (size_t i = 0; i < sheet_->scrollNames.size(); ++i) {
        ASSERT_EQ(sheet_->scrollNames[i]->gameObject().activeSelf(), i < data.scroll.size());
        if (i >= data.scroll.size()) continue;
        // The level holds scroll numbers. The number gives a scroll code, the code gives the
        // scroll's definition, and its codeProduct leads to the equipment whose name is expected.
        const auto* scroll = holder().mainItemsDefine->getScrollByCode(
            game::GetScrollItemById::getInstance().at(data.scroll[i]));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(sheet_->scrollNames[i]->text,
                  holder().mainItemsDefine->getMainByCode(scroll->codeProduct)->name);
    }
}

// Presses the same button before and after a one-star win. The tint tells the two states apart,
// while the button stays pressable in both.
TEST_F(PrePlayTest, SkipNeedsAStarredRecordAtTheDifficultyAndSaysSoWhenPressed) {
    openLevel(1);  // the seed record of 1-1 has no star
    EXPECT_EQ(sheet_->skipButton->colors.normal, PrePlay::skipLockedTint);
    const int skips = player().skip;
    ASSERT_TRUE(sheet_->skipButton->press()) << "a locked skip still takes the press, to say why";
    EXPECT_TRUE(sheet_->skipLocked->activeSelf());
    EXPECT_EQ(player().skip, skips);
    // Closed by hand, so that finding it hidden after the second press says something about that
    // press.
    sheet_->skipLocked->setActive(false);
    // The level is opened again after the win so that the sheet works from the new record.
    win("1-1", 1);
    openLevel(1);
    EXPECT_EQ(sheet_->skipButton->colors.normal, PrePlay::skipOpenTint);
    ASSERT_TRUE(sheet_->skipButton->press());
    EXPECT_FALSE(sheet_->skipLocked->activeSelf());
    EXPECT_EQ(player().skip, skips - 1);
}

TEST_F(PrePlayTest, SheetShowsTheStarTimesTheBattleGradesByAndTheRecordOfTheDifficulty) {
    openLevel(1);  // the seed record of 1-1 has no star
    // The grading a battle applies: three stars under 2:00, two under 3:30.
    EXPECT_EQ(sheet_->starTimes->text, "Stars: 3 under 2:00, 2 under 3:30");
    EXPECT_EQ(sheet_->record->text, "Your best on EASY: not won yet");
    auto& scores = game::HighScore::getInstance();
    scores.getRecord("1-1", 2);
    // The arguments are level, seconds, stars and difficulty. 135 seconds are two minutes and 15,
    // hence the 2:15 expected below.
    scores.setRecord("1-1", 135, 2, 2);
    game::DataHolder::selection().difficult = 2;  // as the Hard tab would have chosen
    // The selection was changed directly, without the map, so init() is called to make the sheet
    // read it again.
    sheet_->init();
    EXPECT_EQ(sheet_->record->text, "Your best on HARD: 2:15, 2 stars");
    // Difficulties count 0 for Easy, 1 for Normal and 2 for Hard. Normal has no record here
    // although Hard has one.
    game::DataHolder::selection().difficult = 1;
    sheet_->init();
    EXPECT_EQ(sheet_->record->text, "Your best on NORMAL: not won yet")
        << "each difficulty has its own record";
}

TEST_F(PrePlayTest, NeverWonLevelCannotBeSkippedByAnyCaller) {
    openLevel(1);
    const int skips = player().skip;
    // The handler is called without going through the button, so the refusal has to come from the
    // handler itself and before a ticket is taken.
    sheet_->onSkipClick(false);
    EXPECT_EQ(sheet_->lastResult, PrePlay::Result::SkipLocked);
    EXPECT_EQ(player().skip, skips);
    EXPECT_FALSE(sheet_->gameResult->popup->activeSelf());
}

TEST_F(PrePlayTest, PlayPaysTenEnergyCountsAndStartsLoading) {
    openLevel(1);
    const int energy = player().energy, plays = player().playCount;
    sheet_->play();
    EXPECT_EQ(sheet_->lastResult, PrePlay::Result::Loading);
    EXPECT_EQ(player().energy, energy - 10);
    EXPECT_EQ(player().playCount, plays + 1);
    EXPECT_TRUE(sheet_->canvasLoading->activeSelf());
}

TEST_F(PrePlayTest, PlayWithNineEnergyWarnsAndSpendsNothing) {
    openLevel(1);
    // One below the price of ten, the highest energy that must still be refused.
    player().energy = 9;
    const int plays = player().playCount;
    sheet_->play();
    EXPECT_EQ(player().energy, 9);
    EXPECT_EQ(player().playCount, plays);
    EXPECT_TRUE(sheet_->notEnoughtStamina->activeSelf());
    EXPECT_FALSE(sheet_->canvasLoading->activeSelf());
}

// A level the map does not show is refused before anything changes: the
// node number, and a selection naming no level when play is pressed.
TEST_F(PrePlayTest, ALevelOutsideTheMapIsRefusedBeforeAnythingIsCharged) {
    openLevel(1);
    // Levels 1 to 20 are nodes 0 to 19, so -1 and 20 lie just outside the range. Adding one to the
    // largest int would overflow, so that node has to be refused before its level number is worked
    // out.
    for (const int node : {-1, 20, 99, std::numeric_limits<int>::max()}) {
        try {
            map_->selectLevel(node);
            // ADD_FAILURE() records the failure without leaving the test, so the remaining nodes
            // are still tried.
            ADD_FAILURE() << node << " was selected";
        } catch (const game::GameError& e) {
            EXPECT_EQ(std::string(e.what()), "NOT_EXIST") << node;
        }
        // Still the level chosen by openLevel(), which shows that a refused node does not reach
        // the selection.
        EXPECT_EQ(DataHolder::selection().selectedlevel, 1) << node;
    }
    // Written straight into the selection, past the check in selectLevel(), so that play() has to
    // find the missing level itself.
    DataHolder::selection().selectedlevel = 100;  // no such level
    const int energy = player().energy, plays = player().playCount;
    sheet_->play();
    EXPECT_EQ(sheet_->lastResult, PrePlay::Result::NoLevel);
    EXPECT_EQ(player().energy, energy);
    EXPECT_EQ(player().playCount, plays);
    EXPECT_FALSE(sheet_->canvasLoading->activeSelf());
}

TEST_F(PrePlayTest, FullInventoryWarnsAndIgnoreGoesOnWithTheInterruptedAction) {
    openLevel(1);
    // Resources and scrolls share one slot limit. With 5 resources and 3 scrolls the limit becomes
    // 10, so the warning is expected even though two slots are still free.
    data().inventory->currentOpenSlotResource =
        static_cast<int>(data().inventory->resourceItems.size() + data().inventory->scrollItems.size()) + 2;
    const int energy = player().energy;
    sheet_->play();
    EXPECT_EQ(sheet_->checkSlotFrom, "PLAY");
    EXPECT_TRUE(sheet_->outSlotItems->activeSelf());
    EXPECT_EQ(player().energy, energy);
    // onIgnore() resumes the action named in checkSlotFrom. For PLAY the ten energy are paid at
    // this point and not when the warning appears.
    sheet_->onIgnore();
    EXPECT_FALSE(sheet_->outSlotItems->activeSelf());
    EXPECT_EQ(player().energy, energy - 10);
    EXPECT_TRUE(sheet_->canvasLoading->activeSelf());

    // The slot limit is still tight, so the skip meets the same warning. The starred win is there
    // so that the skip is not refused as locked first.
    win("1-1", 2);
    openLevel(1);
    const int skips = player().skip;
    sheet_->onSkipClick(true);
    EXPECT_EQ(sheet_->checkSlotFrom, "SKIP");
    EXPECT_EQ(player().skip, skips);
    sheet_->onIgnore();
    EXPECT_EQ(sheet_->lastResult, PrePlay::Result::Skipped);
    EXPECT_EQ(player().skip, skips - 1);
}

TEST_F(PrePlayTest, SkipPaysEveryMaterialOneScrollAndTheEstimateWithoutEnergy) {
    win("1-1", 2);
    openLevel(1);
    const auto& data = level("1-1");
    player().level = 20;  // the skip's experience stays within this level
    player().exp = 0;
    const int energy = player().energy, skips = player().skip, gold = player().gold;
    auto& inventory = *game::DataHolder::Instance()->inventory;
    const auto& catalogue = *game::DataHolder::Instance()->mainItemsDefine;
    // An item of one unit is made just to learn its code, and the inventory is then asked for its
    // holding of that code. The inventory is captured by reference, so calls before and after the
    // skip see different amounts.
    const auto held = [&inventory, &catalogue](size_t index) {
        return inventory.getAllResByCode(
            game::ItemFactory::makeAResItem(catalogue, static_cast<int>(index), 1).code);
    };
    // Taken before the skip because the inventory may already hold some of these materials. Index
    // i stands for material id i + 1.
    std::array<int, 12> before{};
    for (size_t i = 0; i < before.size(); ++i) before[i] = held(i);
    const size_t scrolls = inventory.scrollItems.size();
    sheet_->onSkipClick(true);
    ASSERT_EQ(sheet_->lastResult, PrePlay::Result::Skipped);
    EXPECT_EQ(player().energy, energy);
    EXPECT_EQ(player().skip, skips - 1);
    ASSERT_NE(sheet_->gameResult, nullptr);
    const game::BattleOutcome& paid = sheet_->gameResult->outcome();
    EXPECT_EQ(paid.levelName, "1-1");

    std::array<int, 12> expected{};
    // Amounts of an id that appears in several turns add up: {1,2} in one turn and {1,3} in
    // another make 5 at index 0.
    for (const auto* turn : {&data.materialTurn1, &data.materialTurn2, &data.materialTurn3})
        for (size_t i = 0; i < turn->size(); i += 2) expected[(*turn)[i] - 1] += (*turn)[i + 1];
    EXPECT_EQ(paid.materials, expected);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(held(i), before[i] + expected[i]) << "material " << i;
    EXPECT_EQ(inventory.scrollItems.size(), scrolls + 1);
    // The record's 60 s earn three stars: their 500 gold come with the estimate.
    EXPECT_EQ(paid.stars, 3);
    // The star gold is not part of paid.gold. An estimate of 120 would leave the player 620
    // richer.
    EXPECT_EQ(player().gold, gold + paid.gold + 500);
    EXPECT_GT(paid.exp, 0);
    EXPECT_EQ(player().exp, paid.exp);

    // Asserted before the first scroll is read below.
    ASSERT_EQ(paid.scrolls.size(), 1u);
    std::vector<std::string> candidates;
    for (int id : data.scroll) candidates.push_back(game::GetScrollItemById::getInstance().at(id));
    // The test leaves open which of the level's scrolls is paid, and asks for one of the
    // candidates.
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), paid.scrolls[0]), candidates.end());
    EXPECT_GE(paid.gold, 2);
    EXPECT_TRUE(sheet_->gameResult->popup->activeSelf());
}

TEST_F(PrePlayTest, HomeOnASkipsResultClosesItOntoTheMap) {
    win("1-1", 2);
    openLevel(1);
    sheet_->onSkipClick(true);
    ASSERT_EQ(sheet_->lastResult, PrePlay::Result::Skipped);
    game().run(4);  // the stars are shown; the buttons answer
    auto* home = game().engine().scenes().activeScene()->find("Canvas/Result/PopupResult/Panel/BtnHome");
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->getComponent<engine::Button>()->press());
    game().run(0.5);
    // Asks for visibility through the parents, so closing either the popup or an object above it
    // satisfies the check.
    EXPECT_FALSE(sheet_->gameResult->popup->activeInHierarchy());
    EXPECT_TRUE(map_->gameObject().activeInHierarchy());
    EXPECT_EQ(game().engine().scenes().activeScene()->name(), "LevelMapTest");  // no reload
}

TEST_F(PrePlayTest, SkipWithoutTicketWarns) {
    // With the star in place the skip is unlocked, which leaves the missing ticket as the reason
    // for the refusal.
    win("1-1", 2);
    openLevel(1);
    player().skip = 0;
    sheet_->onSkipClick(true);
    EXPECT_EQ(sheet_->lastResult, PrePlay::Result::NotEnoughSkip);
    EXPECT_TRUE(sheet_->notEnoughtSkip->activeSelf());
    EXPECT_EQ(player().skip, 0);
}

TEST_F(PrePlayTest, MissingLevelKeepsTheSheetAsItWas) {
    openLevel(1);
    // The selection now names level 1 of map 9, for which there is no level. init() has to leave
    // the texts of 1-1 standing.
    DataHolder::selection().selectedMap = 9;
    sheet_->init();
    EXPECT_EQ(sheet_->name->text, "1-1");
}

TEST_F(PrePlayTest, WatchedVideoGrantsTheBonusAndHidesItsButton) {
    openLevel(1);
    game().run(3);  // the house video loads
    sheet_->watchVideo();
    game().run(7);  // and plays to its end
    EXPECT_TRUE(DataHolder::selection().watchedVideoAddStat);
    EXPECT_FALSE(sheet_->watchVideoBtn->activeSelf());
    // The notice is checked as well, since a failed video would raise it.
    EXPECT_FALSE(sheet_->vidNotReady->activeSelf());
    // Opening the map again clears the bonus, and the offer is back.
    openLevel(1);
    EXPECT_FALSE(DataHolder::selection().watchedVideoAddStat);
    EXPECT_TRUE(sheet_->watchVideoBtn->activeSelf());
}

// The VIDEO button answers every press: a video that cannot be shown (none
// loaded yet, none at all, no network) or fails says it is not ready.
TEST_F(PrePlayTest, VideoThatCannotPlaySaysItIsNotReady) {
    using Mode = game::Services::Ads::HouseAdsProvider::Mode;
    struct Case {
        const char* when;
        Mode mode;
        double loadFirst;  // seconds on the sheet before the press
    };
    // The half-second case stands first, before a longer wait has given a video time to load. The
    // others wait the three seconds in which a working video would be ready.
    for (const Case c :
         {Case{"pressed before the video loaded", Mode::Watch, 0.5}, Case{"nothing to show", Mode::None, 3},
          Case{"no network", Mode::Offline, 3}, Case{"the video fails", Mode::Fail, 3}}) {
        auto& house = *game().engine().service<game::Services::Ads::HouseAdsProvider>();
        // Set before the level is opened, so that both the wait and the press happen under this
        // mode.
        house.setMode(c.mode);
        openLevel(1);
        game().run(c.loadFirst);
        ASSERT_FALSE(sheet_->vidNotReady->activeSelf()) << c.when;
        ASSERT_TRUE(sheet_->watchVideoBtn->getComponent<engine::Button>()->press()) << c.when;
        game().run(1);
        EXPECT_TRUE(sheet_->vidNotReady->activeSelf()) << c.when;
        EXPECT_FALSE(DataHolder::selection().watchedVideoAddStat) << c.when;
        // The cases share one sheet. A notice left open would fail the next case at its check
        // before the press.
        sheet_->vidNotReady->setActive(false);
        house.setMode(Mode::Watch);
    }
}

}  // namespace
