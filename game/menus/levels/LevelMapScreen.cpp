/*
 * Builds the level map as a tree of UI objects and fills SelectLevel with pointers to the parts it
 * controls. The chapters are created first, then the pages add their nodes to them in level order,
 * followed by the title, arrows, difficulty tabs and message panel. Clicks reach the screen
 * through lambdas that hold a reference to it, so it has to live as long as its buttons. The
 * pre-play sheet is built last, beside the map and not inside it.
 */
#include "game/menus/levels/LevelMapScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/effects/Bobbing.h"
#include "game/menus/levels/NotifierSelecmap.h"
#include "game/menus/levels/PrePlay.h"
#include "game/menus/levels/PrePlaySheet.h"
#include "game/menus/levels/SelectLevel.h"

namespace game {
namespace {

using namespace LevelWidgets;
using engine::Vec2;

constexpr float nodeSize = 92;
constexpr int nodesPerRow = 5;
// Heights of the two rows as fractions of the page, so a page has room for two rows of five.
constexpr float rowY[2] = {0.42f, 0.74f};

/// Where node `i` (0..9) of a page sits: a snake of two rows, left to right
/// then right to left, so the path between nodes is straight.
Vec2 nodeAnchor(int i) {
    const int row = i / nodesPerRow, col = i % nodesPerRow;
    // The second row is mirrored: node 5 gets x = 4 and sits straight below node 4, and node 7
    // gets x = 2.
    const int x = row == 0 ? col : nodesPerRow - 1 - col;
    return {0.18f + 0.16f * static_cast<float>(x), rowY[row]};
}

/// The path piece from node i - 1 to node i, drawn under both nodes.
engine::Image& addPath(engine::GameObject& page, int i, const engine::SpriteRef& dark) {
    const Vec2 a = nodeAnchor(i - 1), b = nodeAnchor(i);
    const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Anchors are fractions, so the distances are scaled to a 1280 by 720 layout before the node
    // size is subtracted.
    const float dx = (b.x - a.x) * 1280, dy = (b.y - a.y) * 720;
    // The exact comparison with 0 works because nodes of one row read the same rowY entry. A level
    // step is 0.16 * 1280 = 204.8 wide, which leaves a path of 112.8 between the node edges; the
    // drop from node 4 to node 5 is 230.4 and leaves 138.4.
    const Vec2 size = dy == 0 ? Vec2{std::abs(dx) - nodeSize, 14} : Vec2{14, std::abs(dy) - nodeSize};
    return addImage(page, "Path" + std::to_string(i + 1), mid, {0, 0}, size, 0xFFFFFFFF, dark);
}

Chapter::Level buildNode(engine::GameObject& page, SelectLevel& screen, int level) {
    // Position on the page: levels 1 and 11 both give 0, level 17 gives 6.
    const int index = (level - 1) % 10;
    auto& face = addImage(page, "Level" + std::to_string(level), nodeAnchor(index), {0, 0},
                          {nodeSize, nodeSize}, 0xE9D8B4FF, engine::builtinSprite("circle"));
    face.raycastTarget = true;
    auto& object = face.gameObject();
    Chapter::Level node;
    node.name = std::to_string(level);
    node.btn = &object.addComponent<engine::Button>();
    node.btn->targetGraphic = &face;
    // Levels count from 1 here, while selectLevel takes a 0-based index.
    node.btn->whenClicked([&screen, level] { screen.selectLevel(level - 1); });
    auto& number =
        addText(object, "Text", {0.5f, 0.5f}, {0, 0}, {nodeSize, nodeSize}, 36, node.name, 0x3B2A1AFF);
    number.bold = true;
    node.textLevel = &number.gameObject();
    node.locked =
        &addImage(object, "Lock", {0.5f, 0.5f}, {0, 0}, {40, 48}, 0xFFFFFFFF, lockSprite()).gameObject();
    // Lock, marker and stars are all created here; Chapter::Level::setUI later decides which of
    // them show.
    node.selected =
        &addImage(object, "Marker", {0.5f, 0}, {0, -30}, {44, 44}, 0xFFFFFFFF, markerSprite()).gameObject();
    node.selected->addComponent<Bobbing>();
    auto& stars = addBox(object, "Stars", {0.5f, 1}, {0, 14}, {96, 30});
    for (int s = 0; s < 3; ++s)
        node.stars.push_back(&addImage(stars, "Star" + std::to_string(s + 1), {0.5f, 0.5f},
                                       {-32.f + 32.f * s, 0}, {30, 30}, 0xFFFFFFFF, starSprite())
                                  .gameObject());
    return node;
}

void buildPage(engine::GameObject& root, SelectLevel& screen, Chapter& chapter, int page) {
    auto& pageObject = root.createChild("Page" + std::to_string(page));
    pageObject.addComponent<engine::RectTransform>().stretch();
    screen.levelsStack.push_back(&pageObject);
    // Even pages hold levels 1 to 10 of their chapter and odd pages 11 to 20.
    const int first = (page % 2) * 10 + 1;
    addText(pageObject, "Range", {0.5f, 0}, {0, 100}, {340, 32}, readable::minFontSize,
            "Levels " + std::to_string(first) + "-" + std::to_string(first + 9), 0xFFFFFFC0);
    std::vector<engine::Image*> paths(10, nullptr);
    // The paths are created before the nodes so that the nodes are drawn over them.
    for (int i = 1; i < 10; ++i) paths[i] = &addPath(pageObject, i, chapter.darkLineSprite);
    for (int i = 0; i < 10; ++i) {
        // Appended in level order, because Chapter::setUI takes the position in this list plus 1
        // as the level number.
        chapter.levels.push_back(buildNode(pageObject, screen, first + i));
        chapter.levels.back().prevLine = paths[i];  // none on a page's first node
    }
}

void buildTabs(engine::GameObject& root, SelectLevel& screen) {
    auto& tabs = addBox(root, "Difficulty", {1, 0}, {-250, 52}, {460, 64});
    const char* names[] = {"Easy", "Normal", "Hard"};
    // There are three names, so difficultyCount must not exceed 3. The icons are stored in the
    // same order, which makes the difficulty their index.
    for (int d = 0; d < SelectLevel::difficultyCount; ++d) {
        auto& tab =
            addButton(tabs, names[d], {0.5f, 0.5f}, {-150.f + 150.f * d, 0}, {140, 56}, names[d], 0xFFFFFFFF);
        tab.whenClicked([&screen, d] { screen.setDifficul(d); });
        screen.difficultIcons.push_back(tab.image());
    }
    screen.difficultSprites = {pillSprite(0xF2B233FF), pillSprite(0x4A5568FF)};
    screen.difficultColors = {engine::Color::rgba(0x9BF59FFF), engine::Color::rgba(0xFFD23FFF),
                              engine::Color::rgba(0xFF6B5AFF)};
}

void buildNotifier(engine::GameObject& root, SelectLevel& screen) {
    auto& panel = addModal(root, "Notifier", {620, 260});
    // addModal returns the inner panel. The notifier goes on its parent, so hiding that object
    // takes the dimming and the panel away together.
    auto& dim = *panel.parent();
    auto& notifier = dim.addComponent<NotifierSelecmap>();
    notifier.content_txt = &addText(panel, "Text", {0.5f, 0.38f}, {0, 0}, {560, 140}, 28, "");
    // Attached to the outer object, not the panel, which gives the path SelectLevel/Notifier/Ok.
    addButton(dim, "Ok", {0.5f, 0.5f}, {0, 80}, {180, 64}, "OK", 0x3C9D5BFF).whenClicked([&notifier] {
        notifier.close();
    });
    dim.setActive(false);
    screen.notiferPanel = &notifier;
}

}  // namespace

SelectLevel& buildLevelMap(engine::GameObject& canvasRoot, const LevelMapContext& context) {
    auto& root = canvasRoot.createChild("SelectLevel");
    // Deactivated before its components and children are added, so the map is put together while
    // hidden.
    root.setActive(false);  // opened by the main menu
    root.addComponent<engine::RectTransform>().stretch();
    auto& screen = root.addComponent<SelectLevel>(context.selection, context.save, context.records);
    screen.bgChapterImg = &root.addComponent<engine::Image>();  // also blocks the menu below
    for (int c = 1; c <= 2; ++c) screen.chapterSprites.push_back(chapterBackdrop(c));
    screen.bgChapterImg->sprite = screen.chapterSprites[0];

    // Both chapters must be in the vector before the pages are built, since buildPage works on
    // references to its elements.
    for (int c = 1; c <= 2; ++c) {
        Chapter chapter;
        chapter.chapterName = std::to_string(c);
        chapter.darkLineSprite = pillSprite(0x4B4F58E0);
        chapter.lightLineSprite = pillSprite(0xFFE08AFF);
        screen.chapters.push_back(std::move(chapter));
    }
    // Two pages per chapter: pages 0 and 1 go to chapter 1, pages 2 and 3 to chapter 2.
    for (int p = 0; p < SelectLevel::pageCount; ++p) buildPage(root, screen, screen.chapters[p / 2], p);

    auto& title = addText(root, "Title", {0.5f, 0}, {0, 52}, {340, 70}, 44, SelectLevel::titles[0]);
    title.bold = true;
    screen.titleTxt = &title;
    addButton(root, "Back", {0, 0}, {100, 52}, {160, 60}, "BACK", 0xC0504DFF).whenClicked([&root] {
        root.setActive(false);
    });
    // The page arrows are drawn a fingertip wide, not only answered so.
    const engine::Vec2 arrow{readable::minTouchSize, readable::minTouchSize};
    auto& prev = addButton(root, "Prev", {0, 0.58f}, {56, 0}, arrow, "<", 0x3F7FBFFF);
    prev.whenClicked([&screen] { screen.prevMap(); });
    auto& next = addButton(root, "Next", {1, 0.58f}, {-56, 0}, arrow, ">", 0x3F7FBFFF);
    next.whenClicked([&screen] { screen.nextMap(); });
    // The screen gets the arrow objects themselves, so it can show or hide them.
    screen.backBtn = &prev.gameObject();
    screen.nextBtn = &next.gameObject();
    buildTabs(root, screen);
    buildNotifier(root, screen);

    // The sheet hangs under the canvas root, so deactivating the map does not hide it.
    screen.prePlay = &buildPrePlaySheet(canvasRoot, context).gameObject();
    return screen;
}

}  // namespace game
