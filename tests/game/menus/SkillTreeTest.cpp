/*
 * Plays the skill window through its buttons and compares what it shows with the skill definitions
 * and the saved records. Most tests set gold, level or records first, then open the tree, tap a
 * node, pay, and check the labels, the line lights and the player's purse. Expected prices and
 * texts are mostly taken from the definitions, so retuning a skill's numbers need not break them.
 * The later tests measure layout: label boxes for each selected skill, and the scrolling of the
 * tree under a pointer drag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisibleRect.h"
#include "game/menus/skills/SkillSlotUI.h"
#include "game/menus/skills/SkillTreeManager.h"
#include "game/skills/SkillActive.h"
#include "game/skills/SkillRequirement.h"
#include "tests/game/menus/SkillTreeFixture.h"

namespace {

using game::DataHolder;
using game::SkillTreeManager;

class SkillTreeTest : public SkillTreeFixture {};

TEST_F(SkillTreeTest, OpensOnTheBasicAttackWithItsCostsAndCooldown) {
    openTree();
    EXPECT_TRUE(shown(root));
    EXPECT_EQ(detail("Name"), "Strike");
    EXPECT_EQ(detail("Level"), "Lv.1/10");
    // The reference cast throws if Strike is not an active skill; getCoolDown is called through
    // this type.
    const auto& strike = dynamic_cast<const game::SkillActive&>(skill("NORMAL-ATK"));
    EXPECT_EQ(detail("Description"),
              strike.des + "\n" + strike.getDetailSkill(1) + "\n" + strike.getCoolDown(1));
    EXPECT_EQ(detail("Gold/Cost"), std::to_string(strike.getGoldNextLevel(1)));
    EXPECT_EQ(detail("Ruby/Cost"), std::to_string(strike.getRubyNextLevel(1)));
    EXPECT_TRUE(detailShown("Gold") && detailShown("Ruby"));
    EXPECT_FALSE(detailShown("Requirement"));
    // A fresh save already holds Strike at level 1, hence one lit pip and no grey icon without any
    // purchase.
    EXPECT_EQ(pipsLit(), 1);
    EXPECT_FALSE(grey("NORMAL-ATK"));
    EXPECT_FALSE(grey("TORNADO"));
    EXPECT_TRUE(grey("ADD-ATK"));  // open behind Strike, but the player is below its level
}

// A skill without a node could never be learned in the window.
TEST_F(SkillTreeTest, EveryCatalogueSkillHasANodeWithALineToEachSuccessor) {
    openTree();
    auto& screen = *SkillTreeManager::Instance();
    const auto& define = *data().skillDefine;
    // Equal totals here, together with a node found for each skill below, leave no room for a
    // spare node.
    EXPECT_EQ(screen.skillSlotUIs.size(), define.skillActives.size() + define.skillPassives.size());
    auto check = [&](const game::Skill& s) {
        SCOPED_TRACE(s.code);
        game::SkillSlotUI* node = screen.slot(s.code);
        // Inside the lambda this assertion ends only the check of this skill; the loops go on to
        // the next one.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->line.size(), s.nextSkill.size());
        for (const auto& next : s.nextSkill) EXPECT_NE(node->getLine(next), nullptr) << next;
    };
    for (const auto& s : define.skillActives) check(s);
    for (const auto& s : define.skillPassives) check(s);
}

TEST_F(SkillTreeTest, MaxedSkillShowsNoPriceNoButtonsAndNoReason) {
    record("NORMAL-ATK").level = 10;
    openTree();
    // At the last level the next price is -1. The label still holds that number, so the button
    // itself has to be hidden.
    EXPECT_EQ(detail("Gold/Cost"), "-1");
    EXPECT_EQ(detail("Ruby/Cost"), "-1");
    EXPECT_FALSE(detailShown("Gold"));
    EXPECT_FALSE(detailShown("Ruby"));
    EXPECT_FALSE(detailShown("Requirement"));
    EXPECT_TRUE(detailShown("Maxed"));
    EXPECT_EQ(pipsLit(), 10);
}

TEST_F(SkillTreeTest, PipsAndDetailFollowTheSavedLevel) {
    // The record is written before the window opens, so the pips, the detail and the node's own
    // label must all come from the save.
    record("ADD-HP").level = 3;
    record("ADD-HP").conditions = {1, 1, 1};
    openTree();
    tap("ADD-HP");
    EXPECT_EQ(detail("Level"), "Lv.3/10");
    EXPECT_EQ(pipsLit(), 3);
    EXPECT_EQ(text(nodePath("ADD-HP") + "/Level/Text"), "3/10");
    EXPECT_NE(detail("Description").find(skill("ADD-HP").getDetailSkill(3)), std::string::npos);
    EXPECT_EQ(detail("Description").find("CoolDown"), std::string::npos);  // a passive has none
    EXPECT_EQ(detail("Gold/Cost"), std::to_string(skill("ADD-HP").getGoldNextLevel(3)));
}

// The reasons come in their order: the predecessor, then the level.
TEST_F(SkillTreeTest, RefusalReasonsUntilTheRulesOpenTheSkill) {
    player().gold = 100000;
    // A level equal to levelReq is enough for ADD-ATK, while SUMMON still fails both rules; only
    // the first reason is shown for it.
    player().level = skill("ADD-ATK").levelReq;
    openTree();
    tap("SUMMON");  // neither its predecessor nor the player's level
    EXPECT_TRUE(detailShown("Requirement"));
    EXPECT_EQ(detail("Requirement"), "You must unlock previous skill!");
    EXPECT_FALSE(detailShown("Gold") || detailShown("Ruby"));

    tap("ADD-ATK");
    ASSERT_TRUE(payGold());
    EXPECT_EQ(record("ADD-ATK").level, 1);
    // A line lights only when both of its ends are learned: Strike to ADD-ATK now qualifies, the
    // two lines checked next each lack their far end.
    EXPECT_TRUE(lineLit("NORMAL-ATK", "ADD-ATK"));
    EXPECT_FALSE(lineLit("NORMAL-ATK", "ADD-HP"));
    EXPECT_FALSE(lineLit("ADD-ATK", "FAST-PUNCH"));  // its far end is not learned

    // One below the requirement is the nearest level that must still be refused.
    player().level = skill("FAST-PUNCH").levelReq - 1;
    tap("FAST-PUNCH");
    // Stored levels run one behind the displayed ones, so the text adds 1: with a levelReq of 4,
    // the player stands at 3 and reads "Reach to level 5".
    EXPECT_EQ(detail("Requirement"),
              "Reach to level " + std::to_string(skill("FAST-PUNCH").levelReq + 1) + " to learn!");
    EXPECT_TRUE(grey("FAST-PUNCH"));

    ASSERT_TRUE(press(std::string(root) + "/Header/Back"));
    // Experience worth a whole level lifts the player over the one missing step. The window is
    // closed meanwhile and must show the new state when it opens again.
    player().addExp(player().getNextLevelExp());
    ASSERT_TRUE(press("Canvas/Menu/Skills"));
    tap("FAST-PUNCH");
    EXPECT_FALSE(detailShown("Requirement"));
    EXPECT_TRUE(detailShown("Gold"));
    EXPECT_FALSE(grey("FAST-PUNCH"));
}

TEST_F(SkillTreeTest, ChoiceGroupWarnsThenClosesTheSiblingsForGood) {
    player().gold = 100000;
    player().level = skill("ADD-GOLD").levelReq;
    openTree();
    // These two are learned first so that ADD-GOLD is open for payment when its turn comes.
    for (const char* code : {"TORNADO", "ADD-SPEED"}) {
        tap(code);
        ASSERT_TRUE(payGold());
    }
    const std::string warning = std::string(root) + "/SkillLineWarning";
    tap("ADD-GOLD");
    // Read after the two purchases, so later differences hold only what ADD-GOLD costs.
    const int gold = player().gold;
    // The press succeeds but buys nothing yet: for the first skill of a choice group it opens the
    // warning, and level and gold stay as they were until Confirm.
    ASSERT_TRUE(payGold());
    EXPECT_TRUE(shown(warning));
    EXPECT_EQ(
        text(warning + "/Panel/Text"),
        "Only one skill of this line can be learned.\nLearning Greed closes Scavenger and Wisdom for good.");
    EXPECT_EQ(record("ADD-GOLD").level, 0);
    ASSERT_TRUE(press(warning + "/Panel/Cancel"));
    EXPECT_FALSE(shown(warning));
    EXPECT_EQ(player().gold, gold);

    ASSERT_TRUE(payGold());
    ASSERT_TRUE(press(warning + "/Panel/Confirm"));
    EXPECT_FALSE(shown(warning));
    EXPECT_EQ(record("ADD-GOLD").level, 1);
    // The gold button was pressed twice, once cancelled and once confirmed, yet the first level's
    // price, asked for at level 0, is taken a single time.
    EXPECT_EQ(player().gold, gold - skill("ADD-GOLD").getGoldNextLevel(0));
    for (const char* sibling : {"ADD-MAT", "ADD-EXP"}) {
        SCOPED_TRACE(sibling);
        tap(sibling);
        // Closing the line has its own reason text, and it also hides the button and greys the
        // icon.
        EXPECT_EQ(detail("Requirement"), game::SkillRequirement::lineClosedText);
        EXPECT_FALSE(detailShown("Gold"));
        EXPECT_TRUE(grey(sibling));
    }
    // The next level of a learned group skill needs no warning.
    tap("ADD-GOLD");
    ASSERT_TRUE(payGold());
    EXPECT_FALSE(shown(warning));
    EXPECT_EQ(record("ADD-GOLD").level, 2);
}

TEST_F(SkillTreeTest, RefusedPaymentOpensItsPanelAndChangesNothing) {
    player().gold = 0;
    player().ruby = 0;
    openTree();
    tap("TORNADO");
    for (const char* currency : {"Gold", "Ruby"}) {
        SCOPED_TRACE(currency);
        const std::string panel = std::string(root) + "/NotEnough" + currency;
        // The button stays pressable with an empty purse; the refusal appears as a panel named
        // after the currency, such as NotEnoughGold.
        ASSERT_TRUE(press(std::string(root) + "/Detail/" + currency));
        EXPECT_TRUE(shown(panel));
        EXPECT_EQ(record("TORNADO").level, 0);
        ASSERT_TRUE(press(panel + "/Ok"));
    }
    EXPECT_EQ(player().gold, 0);
    EXPECT_EQ(player().ruby, 0);
}

TEST_F(SkillTreeTest, SkillDotLightsWhenGoldMakesASkillAffordable) {
    player().gold = 0;
    // With no rubies either, gold alone decides whether the dot lights.
    player().ruby = 0;
    openMenu();
    const std::string dot = "Canvas/Menu/Skills/RedDot";
    EXPECT_FALSE(shown(dot));
    const int price = skill("TORNADO").getGoldNextLevel(0);
    // Stops one short of the price to pin the boundary: for a price of 500, 499 leaves the dot
    // dark and 500 lights it.
    player().addGold(price - 1);
    EXPECT_FALSE(shown(dot));
    player().addGold(1);  // Tornado is now affordable, with no screen opened
    EXPECT_TRUE(shown(dot));
    ASSERT_TRUE(press("Canvas/Menu/Skills"));
    tap("TORNADO");
    ASSERT_TRUE(payGold());  // the gold is gone and nothing else is affordable
    EXPECT_FALSE(shown(dot));
}

// Each payment is heard once, in the sound of the currency it took.
TEST_F(SkillTreeTest, BuyingALevelPlaysThePaySoundOfItsCurrency) {
    auto* backend = dynamic_cast<engine::NullAudioBackend*>(game().engine().service<engine::AudioBackend>());
    // The cast yields null when the engine runs on another audio backend, and the test must stop
    // before using it.
    ASSERT_NE(backend, nullptr);
    player().gold = player().ruby = 100000;
    openTree();
    tap("NORMAL-ATK");
    // Keeps only the two pay clips, in playing order, so other sounds such as those of a button
    // cannot upset the comparison. A clip played twice would appear twice and fail.
    const auto pays = [backend] {
        std::vector<std::string> heard;
        for (const auto& play : backend->plays())
            if (play.clip == "payGold" || play.clip == "payRuby") heard.push_back(play.clip);
        return heard;
    };
    backend->clearPlays();
    ASSERT_TRUE(payGold());
    EXPECT_EQ(pays(), std::vector<std::string>{"payGold"});
    backend->clearPlays();
    ASSERT_TRUE(payRuby());
    EXPECT_EQ(pays(), std::vector<std::string>{"payRuby"});
    // Strike starts at 1; one level for gold and one for rubies make 3.
    EXPECT_EQ(record("NORMAL-ATK").level, 3);
}

TEST_F(SkillTreeTest, ResultShortcutOpensTheTree) {
    // The flag must be set before the menu opens, since opening reads it. It is cleared in the
    // process, so the shortcut works once.
    DataHolder::selection().showUpgradeSkill = true;
    openMenu();
    EXPECT_TRUE(shown(root));
    EXPECT_FALSE(DataHolder::selection().showUpgradeSkill);
}

TEST_F(SkillTreeTest, LibraryShowsTheChosenSkill) {
    openTree();
    ASSERT_TRUE(press(std::string(root) + "/Header/Library"));
    step();
    const std::string library = std::string(root) + "/Library/Panel";
    EXPECT_EQ(text(library + "/Name"), "Strike");
    ASSERT_TRUE(press(library + "/ADD-EXP/Icon"));
    EXPECT_EQ(text(library + "/Name"), skill("ADD-EXP").name);
    EXPECT_EQ(text(library + "/Description"), skill("ADD-EXP").des);
}

// Every label of the screen holds its text, whichever skill is selected
// (measured with the fallback font metrics, close to the real font's).
TEST_F(SkillTreeTest, EveryTextFitsItsBox) {
    player().gold = 100000;
    player().level = 30;
    openTree();
    for (const char* code : {"TORNADO", "ADD-SPEED"}) {
        tap(code);
        payGold();
    }
    tap("ADD-GOLD");
    // The warning is left unanswered and the library is opened as well, so the labels of both are
    // active and get measured with those of the tree.
    payGold();  // opens the warning
    ASSERT_TRUE(press(std::string(root) + "/Header/Library"));
    step();
    auto check = [this] {
        std::vector<engine::Text*> texts;
        // A std::function, because the lambda has to call itself by name for the children.
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
            // Skipping an inactive object skips its whole subtree, so activeSelf is enough on the
            // way down.
            if (!o.activeSelf()) return;
            if (auto* t = o.getComponent<engine::Text>()) texts.push_back(t);
            for (auto* child : o.children()) walk(*child);
        };
        walk(object(root));
        for (engine::Text* t : texts) {
            const auto r = t->gameObject().getComponent<engine::RectTransform>()->rect();
            // Each laid-out run is tested against the left, right and bottom edges with half a
            // unit of slack: in a box ending at 200, a run ending at 200.4 passes and one at 200.6
            // fails.
            for (const auto& run : t->layout()) {
                EXPECT_GE(run.x, r.x - 0.5f) << t->gameObject().path() << ": " << t->text;
                EXPECT_LE(run.x + run.width, r.right() + 0.5f) << t->gameObject().path() << ": " << t->text;
                EXPECT_LE(run.y + run.lineHeight, r.bottom() + 0.5f)
                    << t->gameObject().path() << ": " << t->text;
            }
        }
    };
    for (const auto& node : SkillTreeManager::Instance()->skillSlotUIs) {
        SCOPED_TRACE(node->code);
        // Selecting a node refills the detail texts, so the whole screen is measured again for
        // each skill.
        node->onClick();
        check();
    }
}

}  // namespace

// The tree is wider than its view: a drag slides its last column (Wisdom)
// into view, and the edge arrows show on the side where more of it lies.
TEST_F(SkillTreeTest, ADragSlidesTheLastColumnIntoViewAndTheArrowsFollow) {
    openTree();
    // Width of the part of the icon left after clipping; it equals the full width only when the
    // icon lies wholly inside the view horizontally.
    auto shownWidth = [this](const std::string& code) {
        return engine::visibleRect(object(nodePath(code) + "/Icon"))->w;
    };
    const float fullWidth =
        object(nodePath("ADD-EXP") + "/Icon").getComponent<engine::RectTransform>()->rect().w;
    EXPECT_LT(shownWidth("ADD-EXP"), fullWidth) << "Wisdom starts beyond the view's right edge";
    EXPECT_TRUE(shown(std::string(root) + "/Tree/MoreRight"));
    EXPECT_FALSE(shown(std::string(root) + "/Tree/MoreLeft"));

    auto& input = *game().engine().service<engine::Input>();
    using K = engine::Input::PointerEvent::Kind;
    input.pushPointer({K::Down, {600, 400}});
    step();
    // Ten moves of 40 units, from 560 to 200, each with its own step, so the tree sees a gradual
    // drag of 400 units in all.
    for (float x = 560; x >= 200; x -= 40) {
        input.pushPointer({K::Move, {x, 400}});
        step();
    }
    input.pushPointer({K::Up, {200, 400}});
    // Half a second passes after the release before anything is measured.
    step(0.5);
    EXPECT_EQ(shownWidth("ADD-EXP"), fullWidth) << "the drag brings Wisdom whole into view";
    EXPECT_FALSE(shown(std::string(root) + "/Tree/MoreRight"));
    EXPECT_TRUE(shown(std::string(root) + "/Tree/MoreLeft"));
}
