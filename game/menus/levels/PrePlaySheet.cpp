/*
 * Builds the pre-play sheet's widgets once, in code, and stores pointers to those that change in
 * the PrePlay component, which fills them later. The build helpers split the sheet by area: those
 * given the panel lay out what is read, those given the root add the buttons and warnings. Buttons
 * call straight into PrePlay, which answers by showing one of the warnings, the result popup or
 * the loading screen wired here. The sheet and the loading screen are switched off before their
 * components are added, because enabling them is what starts their work.
 */
#include "game/menus/levels/PrePlaySheet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/LevelWidgets.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/flow/LoadingHelper.h"
#include "game/battle/hud/BattleHud.h"
#include "game/data/TextContent.h"
#include "game/menus/levels/PrePlay.h"
#include "game/menus/shell/OutOfSlotItem.h"

namespace game {
namespace {

using namespace LevelWidgets;

constexpr int scrollSlots = 3;
// Limits of the display only: PrePlay::fillDrops checks each index against the slot vectors, so a
// level with seven materials shows six, while a skip still pays from the level's own arrays.
constexpr int materialSlots = 6;
/// The sheet is wide enough for nine drop slots whose names, at a size a
/// phone reads, wrap word by word ("Legendary / Kairo / Gloves"): a slot
/// holds the longest word of the catalogue's names.
constexpr float sheetWidth = 1200;
// Nine slots take 9 * 126 = 1134 of the row's 1160 units, which leaves 26 for the margins and the
// gap. A wider slot needs a wider sheet.
constexpr float slotWidth = 126;
/// Three lines of a drop's name.
constexpr float slotNameHeight = 80;

/// One drop slot: an icon over its name, in a row starting at `x`.
template <class Icons, class Names>
void addDropSlot(engine::GameObject& row, const std::string& name, float x, Icons& icons, Names& names) {
    // The icon area of 70 and the name area of 80 add up to 150, the height of the row made in
    // buildDrops; change them together.
    auto& slot = addBox(row, name, {0, 0.5f}, {x, 0}, {slotWidth, 70 + slotNameHeight});
    auto& icon = addImage(slot, "Icon", {0.5f, 0}, {0, 36}, {64, 64}, 0xFFFFFFFF);
    auto& label = addText(slot, "Name", {0.5f, 1}, {0, -slotNameHeight / 2}, {slotWidth - 4, slotNameHeight},
                          readable::minFontSize, "");
    // Aligned to the top, so a one-line name sits right under its icon instead of floating in the
    // middle of the three-line box.
    label.alignment = engine::TextAnchor::UpperCenter;
    label.wrap = true;
    // Icon and name are appended together, since PrePlay uses one index for both vectors.
    icons.push_back(&icon);
    names.push_back(&label);
}

void buildDrops(engine::GameObject& panel, PrePlay& sheet) {
    addText(panel, "DropsTitle", {0, 0}, {120, 196}, {200, 30}, 22, "Possible drops", 0xFFE08AFF);
    auto& row = addBox(panel, "Drops", {0.5f, 0}, {0, 291}, {sheetWidth - 40, 150});
    // The scrolls, then a small gap, then the materials.
    for (int i = 0; i < scrollSlots; ++i)
        addDropSlot(row, "Scroll" + std::to_string(i + 1), 4 + slotWidth * (i + 0.5f), sheet.scrollIcons,
                    sheet.scrollNames);
    // The half step makes x the middle of a slot. Scrolls start at 4 and end at 4 + 378 = 382,
    // materials start at 16 + 378 = 394, so the gap is 12; the last material is centred at 1087
    // and ends at 1150, inside the row.
    for (int k = 0; k < materialSlots; ++k)
        addDropSlot(row, "Material" + std::to_string(k + 1), 16 + slotWidth * (scrollSlots + k + 0.5f),
                    sheet.materialIcons, sheet.materialNames);
}

void buildBonuses(engine::GameObject& panel, PrePlay& sheet) {
    const engine::Vec2 top{0.5f, 0};  // x from the sheet's middle
    addImage(panel, "GoldIcon", top, {-410, 400}, {36, 36}, 0xF2C230FF, engine::builtinSprite("circle"));
    addText(panel, "GoldLabel", top, {-310, 400}, {150, 36}, 22, "Gold bonus", 0xFFFFFFC0);
    // The "0" stays until PrePlay::init finds the level's asset and writes its gold.
    sheet.goldBonus = &addText(panel, "GoldBonus", top, {-200, 400}, {110, 36}, 26, "0", 0xFFD23FFF);
    addImage(panel, "ExpIcon", top, {-70, 400}, {36, 36}, 0x6FD3F7FF, engine::builtinSprite("circle"));
    addText(panel, "ExpLabel", top, {20, 400}, {150, 36}, 22, "Exp bonus", 0xFFFFFFC0);
    sheet.expBonus = &addText(panel, "ExpBonus", top, {140, 400}, {110, 36}, 26, "0", 0x9BE7FFFF);
}

// Two lines share one row: the star times span -450 to 10 and the record 20 to 460, 10 units
// apart. Both stay empty until PrePlay::init fills them.
void buildStarTimes(engine::GameObject& panel, PrePlay& sheet) {
    const engine::Vec2 top{0.5f, 0};  // x from the sheet's middle
    sheet.starTimes = &addText(panel, "StarTimes", top, {-220, 448}, {460, 36}, 22, "", 0xFFD23FFF);
    sheet.record = &addText(panel, "Record", top, {240, 448}, {440, 36}, 22, "", 0xE8E8E8FF);
}

void buildTitles(engine::GameObject& panel, PrePlay& sheet) {
    sheet.name = &addText(panel, "Name", {0.5f, 0}, {0, 46}, {300, 56}, 44, "");
    sheet.name->bold = true;
    const char* modes[] = {"EASY", "NORMAL", "HARD"};
    const uint32_t colours[] = {0x9BF59FFF, 0xFFD23FFF, 0xFF6B5AFF};
    // The three titles lie on the same spot and PrePlay::onEnable shows the one whose index equals
    // the selected difficulty, so this order must match the difficulty numbers: 0 easy, 1 normal,
    // 2 hard.
    for (int d = 0; d < 3; ++d)
        sheet.modeTitles.push_back(&addText(panel, std::string("Mode") + modes[d], {0.5f, 0}, {0, 92},
                                            {300, 30}, 22, modes[d], colours[d])
                                        .gameObject());
    sheet.des =
        &addText(panel, "Description", {0.5f, 0}, {0, 146}, {800, 60}, readable::minFontSize, "", 0xE8E8E8FF);
}

// The handlers hold plain references to the sheet and its root. That works because the buttons are
// children of the root that carries the sheet.
void buildActions(engine::GameObject& root, PrePlay& sheet) {
    addButton(root, "Play", {0.5f, 0.5f}, {250, 214}, {240, 76}, "PLAY  (-10 energy)", 0x3C9D5BFF, 24)
        .whenClicked([&sheet] { sheet.play(); });
    sheet.skipButton =
        &addButton(root, "Skip", {0.5f, 0.5f}, {0, 214}, {230, 76}, "SKIP  (-1 ticket)", 0x3F7FBFFF, 24);
    // True asks for the free-slot check first; GO ANYWAY on the warning comes back through
    // onIgnore with false.
    sheet.skipButton->whenClicked([&sheet] { sheet.onSkipClick(true); });
    // The caption is tinted apart from the button's face, so its text is looked up here; this
    // relies on addButton naming that child "Label".
    sheet.skipCaption = sheet.skipButton->gameObject().find("Label")->getComponent<engine::Text>();
    auto& video =
        addButton(root, "Video", {0.5f, 0.5f}, {-250, 214}, {240, 76}, "VIDEO: +10% stats", 0x9B59B6FF, 24);
    video.whenClicked([&sheet] { sheet.watchVideo(); });
    // PrePlay hides the whole button once the video's bonus is earned, so it needs the object, not
    // the button.
    sheet.watchVideoBtn = &video.gameObject();
    addButton(root, "Close", {0.5f, 0.5f}, {sheetWidth / 2 - 56, -254},
              {readable::minTouchSize, readable::minTouchSize}, "X", 0xC0504DFF)
        .whenClicked([&root] { root.setActive(false); });
}

void buildWarnings(engine::GameObject& root, PrePlay& sheet) {
    sheet.notEnoughtStamina = &addMessage(root, "NoEnergy", "Not enough energy! Wait for it to refill.");
    sheet.notEnoughtSkip = &addMessage(root, "NoSkip", "You have no skip ticket.");
    sheet.skipLocked = &addMessage(root, "SkipLocked", PrePlay::skipLockedText);
    sheet.vidNotReady = &addMessage(root, "VideoNotReady", TextContent::videoNotReady);
    // One notice serves both PLAY and SKIP, with the same text; PrePlay::checkSlotFrom remembers
    // which of them onIgnore has to resume.
    auto& outSlot = addMessage(root, "OutSlot", OutOfSlotItem::message(OutOfSlotItem::TypeOut::PLAY));
    // OK and GO ANYWAY side by side in the notice, a fingertip apart.
    outSlot.find("Ok")->getComponent<engine::RectTransform>()->anchoredPosition = {-130, 80};
    addButton(outSlot, "Ignore", {0.5f, 0.5f}, {130, 80}, {220, 64}, "GO ANYWAY", 0xC0504DFF)
        .whenClicked([&sheet] { sheet.onIgnore(); });
    sheet.outSlotItems = &outSlot;
}

engine::GameObject& buildLoading(engine::GameObject& canvasRoot) {
    auto& cover = canvasRoot.createChild("Loading");
    cover.setActive(false);  // activating it starts the battle's load
    auto& canvas = cover.addComponent<engine::Canvas>();
    // PrePlay leaves the sheet open when a battle starts, so the cover sorts by its own order
    // rather than its place in the menu's canvas.
    canvas.overrideSorting = true;
    canvas.setSorting(0, 900);
    cover.addComponent<engine::RectTransform>().stretch();
    cover.addComponent<engine::Image>().color = engine::Color::rgba(0x101420FF);
    auto& loader = cover.addComponent<LoadingHelper>();
    auto& title = addText(cover, "Title", {0.5f, 0.3f}, {0, 0}, {900, 120}, 88, "TARROWIND");
    title.bold = true;
    title.color = engine::Color::rgba(0xF2B233FF);
    addText(cover, "Subtitle", {0.5f, 0.42f}, {0, 0}, {900, 50}, 28, "Into battle...").color =
        engine::Color::rgba(0xA8B0C8FF);
    addImage(cover, "BarBack", {0.5f, 0.8f}, {0, 0}, {640, 24}, 0x303848FF);
    auto& bar = addImage(cover, "Bar", {0.5f, 0.8f}, {0, 0}, {640, 24}, 0xF2B233FF);
    // The bar has the same rectangle as its background and is revealed from the left by
    // fillAmount: 0.5 shows 320 of the 640 units. It starts at 0 to agree with "Loading 0%".
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillOrigin = engine::Image::OriginLeft;
    bar.fillAmount = 0;
    loader.loadingBar = &bar;
    loader.loadingStatus = &addText(cover, "Status", {0.5f, 0.86f}, {0, 0}, {400, 40}, 24, "Loading 0%");
    return cover;
}

}  // namespace

PrePlay& buildPrePlaySheet(engine::GameObject& canvasRoot, const LevelMapContext& context) {
    auto& panel = addModal(canvasRoot, "PrePlay", {sheetWidth, 600});
    // addModal hands back the inner panel; its parent is the object that opens and closes the
    // whole sheet, so PrePlay goes there.
    auto& root = *panel.parent();
    root.setActive(false);  // opened by a level node
    auto& sheet = root.addComponent<PrePlay>(context);
    buildTitles(panel, sheet);
    buildDrops(panel, sheet);
    buildBonuses(panel, sheet);
    buildStarTimes(panel, sheet);
    buildActions(root, sheet);
    buildWarnings(root, sheet);
    // The menu's own result popup: a skip pays through it.
    sheet.gameResult = &buildResultPopup(canvasRoot, context.results, nullptr);
    // The loading screen and the result popup hang on the canvas root, not on the sheet:
    // PrePlay::payEstimate hides the sheet right after showing the result, and a child would
    // vanish with it.
    sheet.canvasLoading = &buildLoading(canvasRoot);
    return sheet;
}

}  // namespace game
