/*
 * Builds the scripted lists of steps that walk a new player through the menus. tutorialSequence
 * picks one builder by type, and that builder describes its steps through step() and gathers them
 * with sequence(), in the order they are played. Nothing here touches the scene: buttons are named
 * by object path only, and TutorialStep later lifts the real object and waits for its press. The
 * paths therefore have to match the names the screens give their objects, and the order has to
 * match the screens the player's taps open.
 */
#include "game/menus/tutorial/TutorialSequences.h"

#include <string>

namespace game {
namespace {

using Type = TutorialManager::Type;
using engine::Vec2;

// Where a message box sits so it leaves its button in view: beside the
// menu buttons on the left, at the foot or the middle of the full screens.
constexpr Vec2 menuSide{20, 290};
constexpr Vec2 middle{360, 300};
// Used by the steps that point at a BACK button.
constexpr Vec2 topMiddle{360, 150};

// The finger's tip from the button's centre: under the button pointing up,
// or over it pointing down.
constexpr Vec2 below(float halfHeight) {
    // The y axis grows downwards, and the sign also picks the side the finger comes from.
    // below(40) gives {0, 40}, under the centre; above(30) gives {0, -30}, over it.
    return {0, halfHeight};
}
constexpr Vec2 above(float halfHeight) {
    return {0, -halfHeight};
}

// Fills in the fields that differ from step to step; calendarDay, scale and _isEnable keep their
// defaults, and the object pointers stay null until the sequence starts.
TutorialStep step(std::string content, std::string path, Vec2 messagePos, Vec2 fingerPos) {
    TutorialStep s;
    s.content = std::move(content);
    s.higtLightPath = std::move(path);
    s.messagePos = messagePos;
    s.fingerPos = fingerPos;
    return s;
}

/// The steps in order (a step is moved, never copied: it holds its press).
template <class... Steps>
std::vector<TutorialStep> sequence(Steps&&... steps) {
    // A braced initializer list would have to copy its elements, so the steps are pushed one at a
    // time. The comma fold runs left to right, which keeps the playing order. std::move empties
    // even a named argument, so a step passed in must not be used afterwards.
    std::vector<TutorialStep> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

// Goes from the menu to the map to the window before the fight, each tap leading to the next
// button. The paths are resolved when the sequence starts, so all three objects must exist by
// then, though their screens open later.
std::vector<TutorialStep> start() {
    return sequence(step("Welcome, hero! Tap PLAY to open the map of Chapter 1.", "Canvas/Menu/Play",
                         menuSide, below(60)),
                    step("Your journey starts at level 1-1. Tap it.", "Canvas/SelectLevel/Page0/Level1",
                         {420, 420}, below(40)),
                    step("A fight costs 10 energy, and energy comes back with time. Tap PLAY and win!",
                         "Canvas/PrePlay/Play", {200, 380}, above(30)));
}

std::vector<TutorialStep> shopAndEvent() {
    // Made apart from the others because step() has no parameter for calendarDay. With the flag
    // set, the step lifts the calendar's selected day, which no fixed path could name.
    TutorialStep day = step("Today's gift is lit. Tap it.", "", {200, 470}, below(40));
    day.calendarDay = true;
    return sequence(
        step("The SHOP sells packs, rubies, items and stamina. Tap it.", "Canvas/Menu/Shop", menuSide,
             below(40)),
        step("Rubies come in gem packs, and the first pack of each size pays a bonus.",
             "Canvas/Shop/Tabs/Ruby", middle, below(20)),
        step("That is the shop. Close it for now.", "Canvas/Shop/Close", middle, below(25)),
        step("Free gifts wait in GIFTS every day. Tap it.", "Canvas/Menu/Gifts", menuSide, below(40)),
        step("The daily calendar opens one more day each day you play.", "Canvas/Event/Tabs/Daily",
             {240, 160}, below(20)),
        std::move(day),
        step("Tap CLAIM to take today's gift.", "Canvas/Event/Daily/Detail/Reward", {200, 470}, above(25)),
        step("Come back tomorrow for the next day. Tap BACK.", "Canvas/Event/TitleBar/Back", topMiddle,
             below(25)));
}

// ARMOR and Gold are the object names buildUpgradeScreen gives that panel and its button. The step
// lends pressability to a dimmed GOLD button, and the press alone ends the step, whether the
// upgrade succeeds, fails or is refused.
std::vector<TutorialStep> upgrade() {
    return sequence(
        step("Gold makes your gear stronger. Tap UPGRADE.", "Canvas/Menu/Upgrade", menuSide, below(40)),
        step("Each piece goes up a level for gold or rubies. Tap GOLD to upgrade your armor.",
             "Canvas/Upgrade/ARMOR/Gold", {640, 300}, above(40)),
        step("Higher levels cost more and may fail. Tap BACK.", "Canvas/Upgrade/TitleBar/Back", topMiddle,
             below(25)));
}

// The second step depends on the tree having a node named TORNADO; its tap comes before the step
// on the detail's gold button.
std::vector<TutorialStep> skill() {
    return sequence(
        step("You have grown enough to learn skills. Tap SKILLS.", "Canvas/Menu/Skills", menuSide, below(40)),
        step("Tap a skill to read what it does.", "Canvas/SkillTree/Tree/Content/Nodes/TORNADO/Icon",
             {300, 240}, below(40)),
        step("Its next level is bought here with gold, or rubies beside it. This time nothing is spent: "
             "tap it.",
             "Canvas/SkillTree/Detail/Gold", {240, 420}, above(45)),
        step("Each skill shows what it needs before it can be learned. Tap BACK.",
             "Canvas/SkillTree/Header/Back", topMiddle, below(25)));
}

// Two BACK steps follow each other because CRAFT is entered from the inventory: the first leaves
// crafting, the second returns to the menu, where the Chests button is.
std::vector<TutorialStep> accessories() {
    return sequence(
        step("Your gear and loot are kept in the INVENTORY. Tap it.", "Canvas/Menu/Inventory", menuSide,
             below(40)),
        step("Materials that enemies drop are kept here.", "Canvas/Inventory/Tabs/Materials", {480, 300},
             below(25)),
        step("Scrolls and materials make new gear. Tap CRAFT.", "Canvas/Inventory/Hero/Craft", {480, 420},
             above(30)),
        step("Pick a scroll here once you have one. Tap BACK.", "Canvas/Craft/TitleBar/Back", topMiddle,
             below(25)),
        step("Tap BACK to return to the menu.", "Canvas/Inventory/TitleBar/Back", topMiddle, below(25)),
        step("Keys open chests full of gear. Tap CHESTS.", "Canvas/Menu/Chests", menuSide, below(40)),
        step("Silver, golden and diamond keys come back free on a timer. Tap BACK.",
             "Canvas/Chests/TitleBar/Back", topMiddle, below(25)));
}

// Visits the missions first, then returns to the menu to enter the gifts screen again, this time
// for its video tab.
std::vector<TutorialStep> missionAndVideoGift() {
    return sequence(
        step("Missions pay gold and rubies every day. Tap MISSIONS.", "Canvas/Menu/Missions", menuSide,
             below(40)),
        step("Achievements are lifetime goals with bigger rewards.", "Canvas/Missions/Tabs/Achievements",
             middle, below(25)),
        step("Claim a goal as soon as it is reached. Tap BACK.", "Canvas/Missions/TitleBar/Back", topMiddle,
             below(25)),
        step("Tap GIFTS once more.", "Canvas/Menu/Gifts", menuSide, below(40)),
        step("Watch a short video here for a gift: each one pays more.", "Canvas/Event/Tabs/Video", middle,
             below(25)),
        step("That is all. Good luck, hero! Tap BACK.", "Canvas/Event/TitleBar/Back", topMiddle, below(25)));
}

}  // namespace

std::vector<TutorialStep> tutorialSequence(Type type) {
    switch (type) {
        case Type::START:
            return start();
        case Type::SHOP_EVENT:
            return shopAndEvent();
        case Type::UPGRADE:
            return upgrade();
        case Type::SKILL:
            return skill();
        case Type::ACESSORIES:
            return accessories();
        case Type::MISSION_VIDGIFT:
            return missionAndVideoGift();
        // A Type added without a case of its own also lands here and gets an empty list.
        default:
            return {};
    }
}

}  // namespace game
