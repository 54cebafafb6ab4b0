/*
 * Checks which levels, chapters and difficulties the level map opens, and what it remembers
 * between runs. Tests record wins first and open the map afterwards, because the nodes are drawn
 * from the records when it opens. There are four pages, two to a chapter, and curLevelStack is the
 * page number from 0 to 3. The chosen map, level and difficulty go into DataHolder::selection(),
 * while page and difficulty are also stored for the next run. A refused difficulty leaves both
 * places unchanged and raises the notice.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/GameSave.h"
#include "game/menus/levels/NotifierSelecmap.h"
#include "game/root/DataHolder.h"
#include "tests/game/menus/LevelMapFixture.h"

using game::DataHolder;
using game::SelectLevel;

namespace {

// The helpers reach the notice panel through map_, so the map has to exist before they are called.
class SelectLevelTest : public LevelMapFixture {
  protected:
    std::string notice() const { return map_->notiferPanel->content_txt->text; }
    bool noticeShown() const { return map_->notiferPanel->gameObject().activeSelf(); }
    void closeNotice() { map_->notiferPanel->close(); }
};

TEST_F(SelectLevelTest, FreshInstallOpensOnlyFirstLevelWithNoStars) {
    openMap();
    EXPECT_EQ(DataHolder::selection().difficult, 0);
    EXPECT_EQ(map_->curLevelStack, 0);
    const auto& first = node(1, 1);
    EXPECT_FALSE(shown(first.locked));
    EXPECT_TRUE(shown(first.textLevel));
    EXPECT_TRUE(first.btn->interactable);
    EXPECT_EQ(starsShown(first), 0);
    // The seed record counts 1-1 as cleared: no marker on it, and none elsewhere.
    EXPECT_FALSE(shown(first.selected));
    // Starts at 1-2 because 1-1 is open, which leaves 19 nodes of chapter 1 and 20 of chapter 2.
    for (int chapter = 1; chapter <= 2; ++chapter)
        for (int level = chapter == 1 ? 2 : 1; level <= 20; ++level) {
            SCOPED_TRACE(std::to_string(chapter) + "-" + std::to_string(level));
            const auto& n = node(chapter, level);
            EXPECT_TRUE(shown(n.locked));
            EXPECT_FALSE(shown(n.textLevel));
            EXPECT_FALSE(shown(n.selected));
            EXPECT_FALSE(n.btn->interactable);
            // press() reports whether the press was taken, and a button that is not interactable
            // refuses it.
            EXPECT_FALSE(n.btn->press());
        }
}

TEST_F(SelectLevelTest, WinningFirstLevelShowsItsStarsAndOpensTheNextWithMarker) {
    win("1-1", 2);
    openMap();
    const auto& first = node(1, 1);
    EXPECT_EQ(starsShown(first), 2);
    EXPECT_FALSE(shown(first.selected));
    const auto& second = node(1, 2);
    EXPECT_FALSE(shown(second.locked));
    EXPECT_TRUE(shown(second.textLevel));
    EXPECT_TRUE(shown(second.selected));
    EXPECT_TRUE(second.btn->interactable);
    EXPECT_EQ(starsShown(second), 0);
    // prevLine is the line leading into a node. It is lit up to the newly opened 1-2 and dark into
    // 1-3, which is still locked.
    EXPECT_EQ(second.prevLine->sprite, map_->chapters[0].lightLineSprite);
    EXPECT_EQ(node(1, 3).prevLine->sprite, map_->chapters[0].darkLineSprite);
    EXPECT_TRUE(shown(node(1, 3).locked));

    ASSERT_TRUE(second.btn->press());
    EXPECT_EQ(DataHolder::selection().selectedMap, 1);
    EXPECT_EQ(DataHolder::selection().selectedlevel, 2);
    EXPECT_TRUE(sheet_->gameObject().activeSelf());
}

// A level opens through a record of its own or through a star on the level before. 1-2 has the
// first, 1-3 has neither.
TEST_F(SelectLevelTest, WinWithoutStarsKeepsNextLevelLocked) {
    win("1-1", 0);
    win("1-2", 0);  // a record with no star opens nothing after it
    openMap();
    EXPECT_FALSE(shown(node(1, 2).locked));  // its own record opens it
    EXPECT_TRUE(shown(node(1, 3).locked));
}

TEST_F(SelectLevelTest, ChapterTwoOpensWhenLastLevelOfChapterOneHasStars) {
    // The level before 2-1 is 1-20, across the chapter border. The win without a star is tried
    // first, then the map is opened again after a win with one.
    win("1-20", 0);
    openMap();
    EXPECT_TRUE(shown(node(2, 1).locked));
    win("1-20", 1);
    openMap();
    EXPECT_FALSE(shown(node(2, 1).locked));
    EXPECT_TRUE(shown(node(2, 1).selected));
}

TEST_F(SelectLevelTest, LockedDifficultiesAreRefusedWithTheirMessage) {
    openMap();
    struct Case {
        int value;
        const char* message;
    };
    for (const Case c : {Case{1, SelectLevel::needEasyText}, Case{2, SelectLevel::needNormalText}}) {
        SCOPED_TRACE(c.value);
        map_->setDifficul(c.value);
        EXPECT_EQ(DataHolder::selection().difficult, 0);
        EXPECT_TRUE(noticeShown());
        EXPECT_EQ(notice(), c.message);
        // The stored difficulty is checked too, since a refused choice must not come back in the
        // next run.
        EXPECT_EQ(store().getInt(SelectLevel::lastDifficultKey), 0);
        // Closed so that the next case has to raise the notice itself.
        closeNotice();
    }
    EXPECT_EQ(std::string(SelectLevel::needEasyText), "You must complete \"Easy mode\" !");
    EXPECT_EQ(std::string(SelectLevel::needNormalText), "You must complete \"Normal\" mode !");
}

TEST_F(SelectLevelTest, EachDifficultyNeedsTheChapterFinishedOnTheOneBelow) {
    // Recorded on Easy, the default of win(). Normal needs this last level of the chapter, not
    // each level before it.
    win("1-20", 3);
    win("1-1", 3);
    openMap();
    map_->setDifficul(1);
    EXPECT_EQ(DataHolder::selection().difficult, 1);
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(store().getInt(SelectLevel::lastDifficultKey), 1);
    // Normal shows Normal's records: 1-1 has none there, so it is open and marked.
    EXPECT_TRUE(shown(node(1, 1).selected));
    EXPECT_EQ(starsShown(node(1, 1)), 0);
    // Sprite 0 marks the chosen difficulty and sprite 1 one that is not chosen.
    EXPECT_EQ(map_->difficultIcons[1]->sprite, map_->difficultSprites[0]);
    EXPECT_EQ(map_->difficultIcons[0]->sprite, map_->difficultSprites[1]);
    EXPECT_EQ(map_->titleTxt->color, map_->difficultColors[1]);

    map_->setDifficul(2);  // Hard needs 1-20 on Normal
    EXPECT_EQ(DataHolder::selection().difficult, 1);
    EXPECT_EQ(notice(), SelectLevel::needNormalText);
    closeNotice();
    // The third argument is the difficulty, here Normal.
    win("1-20", 1, 1);
    map_->setDifficul(2);
    EXPECT_EQ(DataHolder::selection().difficult, 2);
}

TEST_F(SelectLevelTest, ChapterTwoPageFallsBackToEasyWithoutItsFirstLevelBelow) {
    win("1-20", 3);
    win("1-1", 3);
    openMap();
    map_->setDifficul(1);
    // Turning a page checks the difficulty again. Normal survives on the second page of chapter 1
    // and drops to Easy on the first page of chapter 2.
    map_->nextMap();  // page 1: still chapter 1
    EXPECT_EQ(DataHolder::selection().difficult, 1);
    map_->nextMap();  // page 2: chapter 2, and 2-1 has no Easy record
    EXPECT_EQ(map_->curLevelStack, 2);
    EXPECT_EQ(DataHolder::selection().difficult, 0);
    EXPECT_EQ(map_->titleTxt->text, "CHAPTER 2");
    map_->setDifficul(1);  // chapter 2 needs 2-20 on Easy
    EXPECT_EQ(DataHolder::selection().difficult, 0);
    EXPECT_EQ(notice(), SelectLevel::needEasyText);
}

TEST_F(SelectLevelTest, PagesWrapAndArrowsHideAtTheEnds) {
    openMap();
    EXPECT_FALSE(map_->backBtn->activeSelf());
    EXPECT_TRUE(map_->nextBtn->activeSelf());
    // Called directly, since the back arrow is hidden on page 0. Going back from there wraps round
    // to page 3.
    map_->prevMap();
    EXPECT_EQ(map_->curLevelStack, 3);
    EXPECT_FALSE(map_->nextBtn->activeSelf());
    EXPECT_TRUE(map_->backBtn->activeSelf());
    for (int p = 0; p < SelectLevel::pageCount; ++p)
        EXPECT_EQ(map_->levelsStack[p]->activeSelf(), p == 3) << p;
    map_->nextMap();
    EXPECT_EQ(map_->curLevelStack, 0);
    EXPECT_EQ(map_->titleTxt->text, "CHAPTER 1");
}

TEST_F(SelectLevelTest, PageAndDifficultyComeBackInTheNextRun) {
    win("1-20", 3);
    win("1-1", 3);
    openMap();
    map_->nextMap();
    map_->setDifficul(1);
    restart();
    // The scores are a singleton that outlives the restart, so they are reset to be read from the
    // store again.
    game::HighScore::getInstance().reset();
    openScene();
    openMap();
    EXPECT_EQ(map_->curLevelStack, 1);
    EXPECT_EQ(DataHolder::selection().difficult, 1);
    EXPECT_TRUE(map_->levelsStack[1]->activeSelf());
}

TEST_F(SelectLevelTest, DamagedStoredPageAndDifficultyArePulledInRange) {
    store().setInt(SelectLevel::lastStackKey, 9);
    store().setInt(SelectLevel::lastDifficultKey, -4);
    openMap();
    // Page 9 becomes the last page, 3, and difficulty -4 becomes 0. The correction is silent, so
    // no notice may appear.
    EXPECT_EQ(map_->curLevelStack, SelectLevel::pageCount - 1);
    EXPECT_EQ(DataHolder::selection().difficult, 0);
    EXPECT_FALSE(map_->notiferPanel->gameObject().activeSelf());
}

TEST_F(SelectLevelTest, OpeningTheMapClearsTheVideoBonusButNotOnReturnFromNextLevel) {
    DataHolder::selection().watchedVideoAddStat = true;
    openMap();
    EXPECT_FALSE(DataHolder::selection().watchedVideoAddStat);
    store().setInt(SelectLevel::lastStackKey, 1);
    game::GameSave::current().isNextGame = true;  // the main menu positions the map itself
    // Differs from the stored page 1, so the check below can tell a page left alone from one that
    // was restored.
    map_->curLevelStack = 2;
    openMap();
    EXPECT_EQ(map_->curLevelStack, 2);
    // GameSave::current() is not owned by the fixture, so the flag is put back for the tests that
    // follow.
    game::GameSave::current().isNextGame = false;
}

TEST_F(SelectLevelTest, LevelButtonsSelectTheirChapterAndLevel) {
    win("1-20", 1);
    openMap();
    map_->nextMap();
    map_->nextMap();
    ASSERT_TRUE(node(2, 1).btn->press());
    EXPECT_EQ(DataHolder::selection().selectedMap, 2);
    EXPECT_EQ(DataHolder::selection().selectedlevel, 1);
    // Node 14 is level 15. The chapter stays 2, as the sheet's title shows.
    map_->selectLevel(14);  // the sheet follows a second selection while open
    EXPECT_EQ(DataHolder::selection().selectedlevel, 15);
    EXPECT_EQ(sheet_->name->text, "2-15");
}

}  // namespace
