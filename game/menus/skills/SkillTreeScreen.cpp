/*
 * Builds the skill tree screen and hooks it to the menu's Skills button. buildSkillTree makes only
 * a switched-off root with a backdrop and the manager; buildContent adds the rest on first use.
 * The builders give the manager its scene pointers and fill its node list, and from then on the
 * manager updates what they made. Buttons play a click and then call a component or switch a
 * panel. Positions come from the grid in SkillTreeLayout and from constants for a canvas 1280
 * wide.
 */
#include "game/menus/skills/SkillTreeScreen.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorF.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/art/SkillIcon.h"
#include "game/menus/counters/Counter.h"
#include "game/menus/skills/CharacterLibary.h"
#include "game/menus/skills/LimitScrollSkill.h"
#include "game/menus/skills/SkillSlotUI.h"
#include "game/menus/skills/SkillTreeLayout.h"
#include "game/menus/skills/SkillTreeManager.h"
#include "game/menus/skills/SlideArrows.h"
#include "game/notifiers/SkillNotifer.h"
#include "game/root/DataHolder.h"
#include "game/skills/SkillDefine.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

namespace ui = engine::ui;
namespace shapes = engine::ui_shapes;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiRect;
using engine::Vec2;
using engine::Vertex;
using namespace SkillTreeLayout;

const Color darkLine{70, 78, 100, 255};
const Color lightLine{255, 214, 90, 255};
const Color paleText{200, 206, 226, 255};
constexpr float lineWidth = 6;
// A node's level badge overlaps the bottom of its disc; its name stands
// under the badge.
constexpr float badgeTop = nodeSize - 22, badgeHeight = readable::minFontSize + 6;
constexpr float nameTop = badgeTop + badgeHeight, nameHeight = readable::minFontSize + 6;
// Below a node's name, where its lines start, and above a node's disc,
// where they end.
constexpr float lineStartBelow = nameTop + nameHeight - nodeSize / 2, lineEndAbove = nodeSize / 2 + 2;
// The tree's view and the skill's panel beside it share the screen's width.
// The view shows six whole columns: a node cut by its edge would answer
// presses off its shown part.
constexpr float treeLeft = 12, treeTop = 92, treeViewWidth = 6 * columnWidth, gutter = 10;
// 1280 less two margins of 12, the gutter of 10 and the view's 900 leaves 346 for the panel, and
// 306 inside its side margins of 20. A wider tree view takes its extra width from here.
constexpr float detailWidth = 1280 - 2 * treeLeft - gutter - treeViewWidth, detailInner = detailWidth - 40;

// Silent when no SoundManager exists, so the screen also works without one.
void playClick() {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
}

// Turns a centre into the corner-based rectangle the builders take: centre (225, 62) with size 150
// by 84 gives x 150, y 20.
UiRect around(Vec2 c, Vec2 size) {
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

/// The line's picture inside its rectangle: straight down, or down, across
/// and down again when the successor stands in another column.
engine::SpriteRef lineSprite(int turn) {
    // One sprite per direction, made on first need and then shared: turn -1, 0 or 1 uses slot 0, 1
    // or 2. The shape is computed from the rectangle passed at drawing time, so one sprite fits
    // lines of different lengths.
    static engine::SpriteRef sprites[3];
    auto& sprite = sprites[turn + 1];
    if (!sprite)
        sprite = engine::makeSprite(
            "skill-line" + std::to_string(turn), {lineWidth, lineWidth},
            [turn](std::vector<Vertex>& out, const UiRect& r, Color tint) {
                const float half = lineWidth / 2, midY = r.y + r.h / 2;
                if (turn == 0) {
                    shapes::line(out, {r.center().x, r.y}, {r.center().x, r.bottom()}, lineWidth, tint);
                    return;
                }
                // The line starts on the side where its parent stands: the left edge when the
                // successor is to the right, the right edge when it is to the left. Half a line
                // width is taken off because buildLine widened the rectangle by that much on both
                // sides.
                const float from = turn > 0 ? r.x + half : r.right() - half;
                const float to = turn > 0 ? r.right() - half : r.x + half;
                // Both upright strokes run half a width past the middle so the corners are filled.
                // With a width of 6 and midY 100, the first ends at 103, the crossbar covers 97 to
                // 103 and the second starts at 97.
                shapes::line(out, {from, r.y}, {from, midY + half}, lineWidth, tint);
                shapes::line(out, {from, midY}, {to, midY}, lineWidth, tint);
                shapes::line(out, {to, midY - half}, {to, r.bottom()}, lineWidth, tint);
            });
    return sprite;
}

// Returns nullptr for a code that has no place on the grid; callers then leave that skill out of
// the line or frame they are building.
const Place* placeOf(const std::string& code) {
    const auto found =
        std::find_if(places.begin(), places.end(), [&](const Place& p) { return code == p.code; });
    return found == places.end() ? nullptr : &*found;
}

/// The dark and the light picture of the line from `from` to `to`. Every
/// light picture lies above every dark one, so a lit path stays whole where
/// lines share a stretch.
SkillSlotUI::LineSkillUI buildLine(GameObject& dark, GameObject& light, const Place& from, const Place& to) {
    const Vec2 a = centre(from.column, from.row), b = centre(to.column, to.row);
    // The line runs from below the parent's name to just above the successor's disc, so the
    // successor must stand in a lower row. In the same row bottom would be less than top and the
    // height negative.
    const float top = a.y + lineStartBelow, bottom = b.y - lineEndAbove;
    // Widened by half a line on each side, so a straight line still has a rectangle 6 wide. From
    // column 1 to column 0 the centres are 225 and 75, which gives 72 to 228.
    const float left = std::min(a.x, b.x) - lineWidth / 2, right = std::max(a.x, b.x) + lineWidth / 2;
    const UiRect r{left, top, right - left, bottom - top};
    const int turn = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
    SkillSlotUI::LineSkillUI line;
    line.nextSkill = to.code;
    const std::string name = std::string(from.code) + ">" + to.code;
    // Each entry pairs a layer and its colour with the field that receives the picture, so the
    // dark and light lines get the same rectangle and shape and cover each other exactly.
    for (auto [layer, color, slot] :
         {std::tuple{&dark, darkLine, &line.dark}, {&light, lightLine, &line.light}}) {
        auto& image = ui::node(*layer, name, r).addComponent<engine::Image>();
        image.sprite = lineSprite(turn);
        image.color = color;
        image.raycastTarget = false;
        *slot = &image.gameObject();
    }
    // Starts unlit, because the node's setUI only ever shows light pictures and never hides them.
    line.hide();
    return line;
}

// Builds one node and adds it to the screen's list. The node is a full column wide so its name has
// room, while the disc sits in the middle with 33 free on each side. Level text, tint and ring are
// left for the manager and the slot to set.
SkillSlotUI& buildNode(GameObject& nodes, const Place& place, const Skill& skill, SkillTreeManager& screen) {
    const Vec2 c = centre(place.column, place.row);
    auto& node = ui::node(nodes, place.code, around(c, {columnWidth, nodeSize}));
    auto& slot = node.addComponent<SkillSlotUI>();
    slot.code = place.code;
    const float inset = (columnWidth - nodeSize) / 2;
    // The ring reaches 7 beyond the disc on every side. It takes no presses, so only the disc
    // below answers a tap.
    auto& ring = ui::node(node, "Selected", {inset - 7, -7, nodeSize + 14, nodeSize + 14})
                     .addComponent<engine::Image>();
    ring.sprite = engine::builtinSprite("ring");
    ring.color = lightLine;
    ring.raycastTarget = false;
    slot.selected = &ring.gameObject();
    auto& icon = ui::node(node, "Icon", {inset, 0, nodeSize, nodeSize}).addComponent<engine::Image>();
    icon.sprite = skillIcon(skill.icon);
    auto& click = icon.gameObject().addComponent<engine::Button>();
    click.targetGraphic = &icon;
    // The slot is captured by reference and read at the press, by which time its init must have
    // stored the screen and the record.
    click.whenClicked([&slot] {
        playClick();
        slot.onClick();
    });
    slot.icon = &icon;
    auto& level =
        ui::panel(node, "Level", {columnWidth / 2 - 34, badgeTop, 68, badgeHeight}, Color{14, 18, 32, 235});
    level.raycastTarget = false;
    slot.levelTxt =
        &ui::label(level.gameObject(), "Text", {0, 0, 68, badgeHeight}, "", readable::minFontSize);
    ui::label(node, "Name", {0, nameTop, columnWidth, nameHeight}, skill.name, readable::minFontSize,
              TextAnchor::MiddleCenter, paleText);
    // The manager starts, redraws and searches nodes through this list; a slot left out would
    // never receive its record.
    screen.skillSlotUIs.push_back(&slot);
    return slot;
}

/// The frame around a choice group's nodes, with the rule under it.
void buildGroupFrame(GameObject& content, const Place& member, const std::vector<std::string>& siblings) {
    // The span starts at the member itself and grows to its siblings' columns; a sibling without a
    // place is ignored.
    float left = centre(member.column, member.row).x, right = left;
    for (const auto& code : siblings)
        if (const Place* p = placeOf(code)) {
            left = std::min(left, centre(p->column, p->row).x);
            right = std::max(right, centre(p->column, p->row).x);
        }
    const float y = centre(member.column, member.row).y;
    // Columns 0 to 2 have centres 75 and 375, so the frame starts at 4 and is 442 wide, which
    // leaves 4 free at each outer column edge. The height comes from this member's row alone, so
    // the whole group must stand in one row.
    const UiRect r{left - columnWidth / 2 + 4, y - nodeSize / 2 - 8, right - left + columnWidth - 8,
                   nodeSize + 50};
    auto& frame =
        ui::node(content, std::string("ChoiceGroup-") + member.code, r).addComponent<engine::Image>();
    frame.sprite = engine::makeSprite(
        "choice-frame", {40, 40}, [](std::vector<Vertex>& out, const UiRect& rr, Color tint) {
            const Color fill = engine::multiply(Color{120, 90, 200, 50}, tint);
            shapes::roundedRect(out, rr, 14, fill, fill, 3,
                                engine::multiply(Color{170, 140, 250, 255}, tint));
        });
    frame.raycastTarget = false;
    ui::label(content, std::string("ChoiceRule-") + member.code, {r.x, r.bottom() + 2, r.w, nameHeight},
              "Choose one: it closes the others", readable::minFontSize, TextAnchor::MiddleCenter,
              Color{200, 180, 255, 255});
}

// One edge's arrow: a dark tab drawn over the tree that takes no presses,
// so a drag that starts on it still slides the tree.
GameObject& slideArrow(GameObject& viewport, const char* name, float x, const char* glyph) {
    constexpr float width = 40, height = 120;
    // Centred on the view's height: (612 - 120) / 2 puts the tab at 246. Its parent is the
    // viewport, not the content, so it stays at the edge while the tree slides.
    auto& tab =
        ui::panel(viewport, name, {x, (contentSize.y - height) / 2, width, height}, Color{10, 14, 28, 200});
    tab.raycastTarget = false;
    ui::label(tab.gameObject(), "Arrow", {0, 0, width, height}, glyph, 44);
    return tab.gameObject();
}

void buildSlideArrows(GameObject& viewport, const LimitScrollSkill& limit) {
    auto& arrows = viewport.addComponent<SlideArrows>();
    arrows.limit = &limit;
    arrows.left = &slideArrow(viewport, "MoreLeft", 0, "<");
    // The 40 must equal the tab width inside slideArrow; together they put the tab at 860 to 900,
    // flush with the right edge.
    arrows.right = &slideArrow(viewport, "MoreRight", treeViewWidth - 40, ">");
}

// Builds the sliding tree from the back to the front: choice frames, dark lines, light lines,
// nodes and at last the edge arrows. It reads the skill catalogue, which must be loaded by then.
// Places the catalogue does not know get no node.
void buildTree(GameObject& root, SkillTreeManager& screen) {
    const auto& define = *DataHolder::Instance()->skillDefine;
    auto& viewport = ui::node(root, "Tree", {treeLeft, treeTop, treeViewWidth, contentSize.y});
    // Clips the content to the view, since 1050 of tree slides behind a window of 900.
    viewport.addComponent<engine::RectMask>();
    auto& backdrop = viewport.addComponent<engine::Image>();
    backdrop.sprite = engine::builtinSprite("panel");
    backdrop.color = Color{22, 28, 48, 235};
    auto& content = ui::node(viewport, "Content", {0, 0, contentSize.x, contentSize.y});
    auto& scroll = viewport.addComponent<engine::ScrollView>();
    scroll.viewport = viewport.getComponent<engine::RectTransform>();
    scroll.content = content.getComponent<engine::RectTransform>();
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& limit = viewport.addComponent<LimitScrollSkill>();
    limit.content = scroll.content;
    // 900 - 1050 gives -150, so the content may move between -150 and maxX, which keeps its
    // default 0. Content narrower than the view would give 0 and could not slide at all.
    limit.minX = std::min(0.f, scroll.viewport->sizeDelta.x - contentSize.x);

    // One frame per choice group: its members list each other.
    std::set<std::set<std::string>> framed;
    for (const Place& place : places) {
        const Skill* skill = define.getSkill(place.code);
        if (!skill || skill->inGroupSkills.empty()) continue;
        // The skill's own code is added to its siblings so every member yields the same set. If A
        // lists B and C and B lists A and C, both give {A, B, C}; only the first insert succeeds
        // and draws a frame.
        std::set<std::string> group(skill->inGroupSkills.begin(), skill->inGroupSkills.end());
        group.insert(skill->code);
        if (framed.insert(group).second) buildGroupFrame(content, place, skill->inGroupSkills);
    }
    // The layers exist before any node is built, because each node adds its lines to the two
    // shared line layers. Separate parents keep the stacking right whatever order the skills come
    // in.
    auto& lines = ui::node(content, "Lines", {0, 0, contentSize.x, contentSize.y});
    auto& dark = ui::node(lines, "Dark", {0, 0, contentSize.x, contentSize.y});
    auto& light = ui::node(lines, "Light", {0, 0, contentSize.x, contentSize.y});
    auto& nodes = ui::node(content, "Nodes", {0, 0, contentSize.x, contentSize.y});
    // Follows the order of places, which begins with NORMAL-ATK; the manager starts the nodes in
    // this same order and relies on it.
    for (const Place& place : places) {
        const Skill* skill = define.getSkill(place.code);
        if (!skill) continue;
        SkillSlotUI& slot = buildNode(nodes, place, *skill, screen);
        // The lines belong to the node they leave, one for each successor that has a place.
        for (const auto& next : skill->nextSkill)
            if (const Place* to = placeOf(next)) slot.line.push_back(buildLine(dark, light, place, *to));
    }
    // Built last so that the arrows lie over the content.
    buildSlideArrows(viewport, limit);
}

/// A payment button: its caption over a coin of the currency and the price.
GameObject& payButton(GameObject& parent, const char* name, UiRect r, Color face, Color coin,
                      engine::Text*& price, std::function<void()> action) {
    // The button is made without a caption and its own label is then reused, so the button must
    // have a child named "Label". The caption moves to a strip 30 high at the top, leaving the
    // lower part for the price.
    auto& button = ui::button(parent, name, r, "", face, readable::minFontSize);
    auto* caption = button.gameObject().find("Label")->getComponent<engine::Text>();
    caption->text = "UPGRADE";
    caption->gameObject().getComponent<engine::RectTransform>()->place({0, 0}, {0, 8}, {r.w, 30}, {0, 0});
    auto& badge = ui::panel(button.gameObject(), "Coin", {22, 50, 30, 30}, coin);
    badge.sprite = engine::builtinSprite("circle");
    badge.raycastTarget = false;
    // Writes the new label into the caller's pointer, here the manager's goldTxt or rubyTxt. As a
    // child of the button, the price hides together with it. Its box, 44 to 86, shares the coin's
    // middle at 65.
    price = &ui::label(button.gameObject(), "Cost", {58, 44, r.w - 66, 42}, "", 28, TextAnchor::MiddleLeft);
    price->bold = true;
    button.whenClicked([action = std::move(action)] {
        playClick();
        action();
    });
    return button.gameObject();
}

// Builds the panel beside the tree and gives the manager each part it updates. The texts start
// empty and are filled when a skill is selected.
void buildDetail(GameObject& root, SkillTreeManager& screen) {
    auto& panel =
        ui::panel(root, "Detail", {1280 - treeLeft - detailWidth, treeTop, detailWidth, contentSize.y},
                  Color{22, 28, 48, 235})
            .gameObject();
    auto& preview = ui::node(panel, "Icon", {20, 22, 84, 84}).addComponent<engine::Image>();
    preview.raycastTarget = false;
    screen.preview = &preview;
    screen.nameTxt =
        &ui::label(panel, "Name", {116, 22, detailWidth - 128, 44}, "", 28, TextAnchor::MiddleLeft);
    screen.nameTxt->bold = true;
    screen.levelTxt = &ui::label(panel, "Level", {116, 68, detailWidth - 128, 34}, "", 24,
                                 TextAnchor::MiddleLeft, Color{255, 214, 90, 255});
    auto& pips = ui::node(panel, "Pips", {20, 130, detailInner, 28});
    // 306 / 10 gives each pip a step of 30.6, and a socket of 26 sits in the middle of its step:
    // the first starts at 2.3 and the last ends at 303.7.
    const float pipStep = detailInner / SkillTreeManager::pipCount;
    for (int i = 0; i < SkillTreeManager::pipCount; ++i) {
        const UiRect r{static_cast<float>(i) * pipStep + (pipStep - 26) / 2, 1, 26, 26};
        auto& socket = ui::panel(pips, "Pip" + std::to_string(i + 1), r, Color{50, 56, 80, 255});
        socket.sprite = engine::builtinSprite("circle");
        auto& lit = ui::panel(socket.gameObject(), "Lit", {4, 4, 18, 18}, lightLine);
        lit.sprite = engine::builtinSprite("circle");
        // Only the inner light is handed over, so the empty socket stays visible when a level is
        // not reached.
        screen.skillLevelNode[static_cast<size_t>(i)] = &lit.gameObject();
    }
    screen.desTxt = &ui::label(panel, "Description", {20, 176, detailInner, 200}, "", readable::minFontSize,
                               TextAnchor::UpperLeft, paleText);
    screen.lvlReq = &ui::label(panel, "Requirement", {20, 388, detailInner, 80}, "", 24,
                               TextAnchor::MiddleCenter, Color{255, 120, 90, 255});
    screen.lvlReq->bold = true;
    // Shares its rectangle with the requirement text above, which works because the manager never
    // shows the two at once.
    auto& maxed = ui::label(panel, "Maxed", {20, 388, detailInner, 80}, "Max level reached!", 24,
                            TextAnchor::MiddleCenter, Color{120, 230, 140, 255});
    maxed.bold = true;
    screen.maxedTxt = &maxed.gameObject();
    // Each button is (306 - 16) / 2 = 145 wide: gold covers 20 to 165 and ruby 181 to 326, with a
    // gap of 16 between them. The 0 and 1 passed on press are the manager's payment types.
    screen.goldBtn =
        &payButton(panel, "Gold", {20, 490, (detailInner - 16) / 2, 100}, Color{170, 120, 30, 255},
                   Color{250, 200, 60, 255}, screen.goldTxt, [&screen] { screen.callUpgardeSkill(0); });
    screen.rubyBtn = &payButton(panel, "Ruby", {detailWidth / 2 + 8, 490, (detailInner - 16) / 2, 100},
                                Color{160, 40, 80, 255}, Color{240, 70, 110, 255}, screen.rubyTxt,
                                [&screen] { screen.callUpgardeSkill(1); });
}

void buildWarning(GameObject& root, SkillTreeManager& screen) {
    auto& panel = LevelWidgets::addModal(root, "SkillLineWarning", {720, 330});
    // The panel's parent is what gets switched and what the manager knows as waringSkillLine, so
    // the panel and its surroundings show and hide together.
    auto& dim = *panel.parent();
    auto& title =
        LevelWidgets::addText(panel, "Title", {0.5f, 0}, {0, 46}, {660, 50}, 32, "Choose a skill line");
    title.bold = true;
    screen.waringTxt = &LevelWidgets::addText(panel, "Text", {0.5f, 0}, {0, 140}, {660, 120}, 24, "");
    auto& confirm =
        LevelWidgets::addButton(panel, "Confirm", {0.5f, 1}, {-130, -52}, {220, 64}, "LEARN", 0x3C9D5BFF);
    // Does not close the warning itself; upgradeSkill does that before it pays.
    confirm.whenClicked([&screen] {
        playClick();
        screen.upgradeSkill();
    });
    auto& cancel =
        LevelWidgets::addButton(panel, "Cancel", {0.5f, 1}, {130, -52}, {220, 64}, "CANCEL", 0x59617AFF);
    // Only hides the warning. The chosen payment type stays stored but does nothing until the next
    // press on an upgrade button overwrites it.
    cancel.whenClicked([&dim] {
        playClick();
        dim.setActive(false);
    });
    dim.setActive(false);
    screen.waringSkillLine = &dim;
}

// Builds the library and the header button that opens it, which is why it needs the header as well
// as the root. It shares no state with the manager: choosing a skill here leaves the tree's
// selection alone.
void buildLibrary(GameObject& root, GameObject& header) {
    auto& panel = LevelWidgets::addModal(root, "Library", {1040, 600});
    auto& dim = *panel.parent();
    auto& library = panel.addComponent<CharacterLibary>();
    auto& title = LevelWidgets::addText(panel, "Title", {0.5f, 0}, {0, 40}, {600, 50}, 32, "SKILL LIBRARY");
    title.bold = true;
    // Both texts must be set before the component starts, since its onStart writes the basic
    // attack into them.
    library.nameTxt = &ui::label(panel, "Name", {690, 110, 320, 50}, "", 32, TextAnchor::MiddleLeft);
    library.nameTxt->bold = true;
    library.desTxt =
        &ui::label(panel, "Description", {690, 170, 320, 300}, "", 24, TextAnchor::UpperLeft, paleText);
    const auto& define = *DataHolder::Instance()->skillDefine;
    for (size_t i = 0; i < places.size(); ++i) {
        const Skill* skill = define.getSkill(places[i].code);
        if (!skill) continue;
        // Four cells to a row, with i / 4 as whole-number division: i = 5 is column 1, row 1, at x
        // 185 and y 210. A place without a catalogue entry leaves its cell empty because i still
        // counts it. The last column ends at 635, clear of the texts at 690.
        const UiRect r{30.f + static_cast<float>(i % 4) * columnWidth + 5,
                       86.f + static_cast<float>(i / 4) * 124, columnWidth, 116};
        auto& cell = ui::node(panel, places[i].code, r);
        auto& icon =
            ui::node(cell, "Icon", {(columnWidth - 68) / 2, 2, 68, 68}).addComponent<engine::Image>();
        icon.sprite = skillIcon(skill->icon);
        auto& click = icon.gameObject().addComponent<engine::Button>();
        click.targetGraphic = &icon;
        // The code is copied into the handler, so the press does not depend on the loop variable.
        click.whenClicked([&library, code = std::string(places[i].code)] {
            playClick();
            library.onClickSkill(code);
        });
        ui::label(cell, "Name", {0, 74, columnWidth, nameHeight}, skill->name, readable::minFontSize,
                  TextAnchor::MiddleCenter, paleText);
    }
    auto& close = LevelWidgets::addButton(panel, "Close", {1, 0}, {-46, 46}, {64, 64}, "X", 0xC0504DFF);
    close.whenClicked([&dim] {
        playClick();
        dim.setActive(false);
    });
    dim.setActive(false);
    auto& open = ui::button(header, "Library", {600, 16, 200, 60}, "LIBRARY", Color{70, 90, 150, 255}, 22);
    open.whenClicked([&dim] {
        playClick();
        dim.setActive(true);
    });
}

/// The two currency readouts share the width of the skill's panel below them.
constexpr float currencyWidth = (detailWidth - gutter) / 2;

/// A currency readout of the header: a coin and a counter.
void currency(GameObject& header, const char* name, float x, Color coin) {
    auto& box =
        ui::panel(header, name + std::string("Box"), {x, 16, currencyWidth, 60}, Color{20, 24, 40, 230})
            .gameObject();
    auto& badge = ui::panel(box, "Coin", {12, 14, 32, 32}, coin);
    badge.sprite = engine::builtinSprite("circle");
    // The Counter goes on the label's object, which carries the bare name such as "Gold"; the box
    // around it is "GoldBox", so the two can be told apart by name.
    ui::label(box, name, {54, 10, currencyWidth - 60, 40}, "", 26, TextAnchor::MiddleLeft)
        .gameObject()
        .addComponent<Counter>();
}

GameObject& buildHeader(GameObject& root) {
    auto& header = ui::node(root, "Header", {0, 0, 1280, 84});
    // The header's buttons keep their fingertip areas between the screen's
    // top edge and the tree.
    auto& back = ui::button(header, "Back", {16, 16, 150, 60}, "BACK", Color{192, 80, 77, 255}, 24);
    // Closing switches the whole root off, so the next opening runs the manager's onEnable and
    // with it init again. The selection is kept.
    back.whenClicked([&root] {
        playClick();
        root.setActive(false);
    });
    ui::label(header, "Title", {186, 14, 400, 56}, "SKILL TREE", 36, TextAnchor::MiddleLeft).bold = true;
    // Gold covers 922 to 1090 and ruby 1100 to 1268: two boxes of 168 with the gutter of 10
    // between them, lined up with the detail panel's edges.
    currency(header, "Gold", 1280 - treeLeft - detailWidth, Color{250, 200, 60, 255});
    currency(header, "Ruby", 1280 - treeLeft - currencyWidth, Color{240, 70, 110, 255});
    return header;
}

/// The tree's header, nodes, detail panel, warnings and skill library.
void buildContent(GameObject& root, SkillTreeManager& screen) {
    // The header comes first because the library puts its button there. The warning, the two
    // messages and the library follow the tree and the panel so that they lie over them.
    GameObject& header = buildHeader(root);
    buildTree(root, screen);
    buildDetail(root, screen);
    buildWarning(root, screen);
    screen.notEnoughtGold = &LevelWidgets::addMessage(root, "NotEnoughGold", "Not enough gold!");
    screen.notEnoughtRuby = &LevelWidgets::addMessage(root, "NotEnoughRuby", "Not enough rubies!");
    buildLibrary(root, header);
}

}  // namespace

// Returns the manager while its screen is still empty: until the first use its scene pointers are
// null and its node list has no entries. The manager keeps a reference to upgrade, which must
// outlive it.
SkillTreeManager& buildSkillTree(GameObject& canvasRoot, SkillUpgrade& upgrade) {
    auto& root = canvasRoot.createChild("SkillTree");
    // Switched off before the manager is added, since enabling this object is what opens the
    // screen.
    root.setActive(false);  // opened by the main menu
    root.addComponent<engine::RectTransform>().stretch();
    auto& backdrop = root.addComponent<engine::Image>();  // also blocks the menu below
    backdrop.color = Color{12, 16, 30, 255};
    auto& screen = root.addComponent<SkillTreeManager>(upgrade);
    // Has to finish before the manager's init can do useful work, because init walks the node list
    // filled here.
    root.buildOnFirstUse([&screen](GameObject& made) { buildContent(made, screen); });
    return screen;
}

// Makes the menu's Skills button usable: it enables the button, removes the lock if there is one,
// opens the tree on a press and adds the notification dot. The object must already have a Button
// and a RectTransform, which are used without a check. Call it once per button, as each call adds
// another handler and dot.
void connectSkillsButton(GameObject& skillsButton, SkillTreeManager& tree, const SkillUpgrade& upgrade) {
    auto& button = *skillsButton.getComponent<engine::Button>();
    button.interactable = true;
    if (auto* lock = skillsButton.find("Lock")) lock->setActive(false);
    button.whenClicked([&tree] {
        playClick();
        tree.gameObject().setActive(true);
    });
    const auto size = skillsButton.getComponent<engine::RectTransform>()->sizeDelta;
    // The x offset of 34 is the dot's 28 plus a margin of 6, equal to the margin at the top. On a
    // button 200 wide the dot covers 166 to 194.
    auto& dot = ui::panel(skillsButton, "RedDot", {size.x - 34, 6, 28, 28}, Color{230, 40, 40, 255});
    dot.sprite = engine::builtinSprite("circle");
    dot.raycastTarget = false;
    // Sits on the button rather than on the dot, so switching the dot off does not switch the
    // notifier off.
    skillsButton.addComponent<SkillNotifer>(dot.gameObject(), upgrade);
}

}  // namespace game
