/*
 * Builds the battle screen's object tree and hands out pointers into it. buildBattleHud prepares
 * the canvas, then runs the part builders in turn; they add widgets under the given parent and
 * store their addresses in components, in the BattleHud being filled and in the GameManager. Later
 * builders read what earlier ones stored, so the call order matters for the wiring as well as for
 * the drawing. Changing looks live in animator pose lambdas that hold on to scene widgets, so a
 * widget must not be destroyed while its animator can still run.
 */
#include "game/battle/hud/BattleHud.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/flow/BossInfo.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hud/HudWidgets.h"
#include "game/battle/pet/AnimationEventObj.h"
#include "game/battle/result/Timer.h"
#include "game/battle/result/UIHeroInfo.h"

namespace game {

using engine::Color;
using namespace hud;

namespace {
// Anchors are fractions of the parent with y growing downwards: {1, 0} is the top right corner,
// and a positive y offset from a top anchor moves a widget down into the screen.
constexpr engine::Vec2 topLeft{0, 0}, topCentre{0.5f, 0}, topRight{1, 0}, centre{0.5f, 0.5f};
constexpr Color gold{255, 210, 80, 255};
}  // namespace

// The BattleHud is returned by value, so no builder may keep a reference to `hud`; the callbacks
// hold the widgets or `gm` instead.
BattleHud buildBattleHud(engine::GameObject& canvasRoot, GameManager& gm, const ResultContext& results) {
    canvasRoot.addComponent<engine::Canvas>();
    canvasRoot.addComponent<engine::RectTransform>().stretch();
    BattleHud hud;
    hud.heroInfo = &buildHeroInfo(canvasRoot);
    hud.timer = &buildBattleClock(canvasRoot, gm);
    buildTurnWidgets(canvasRoot, gm, hud);
    buildControls(canvasRoot, gm, hud);
    // Must follow buildControls: the overlay copies the control canvases out of `hud`, and before
    // that call they are still null, which would leave the tutorial with nothing to lift or point
    // at.
    hud.tutorial = &buildTutorialOverlay(canvasRoot, gm, hud);
    // buildTutorialOverlay has just set gm.tutorialGroup; read any earlier, this would not be the
    // new overlay.
    hud.tutorialGroup = gm.tutorialGroup;
    hud.pause = &buildPausePopup(canvasRoot, gm);
    hud.result = &buildResultPopup(canvasRoot, results, &gm);
    hud.loadFake = &buildLoadingScreen(canvasRoot, gm);
    return hud;
}

// The one part that takes no GameManager: what changes later is reached through the pointers
// stored in the returned UIHeroInfo.
UIHeroInfo& buildHeroInfo(engine::GameObject& parent) {
    auto& panel =
        image(parent, "HeroInfo", topLeft, {210, 62}, {380, 100}, sprite("panel"), {18, 22, 36, 200});
    panel.raycastTarget = false;
    auto& info = panel.gameObject().addComponent<UIHeroInfo>();
    // The badge and the level label share the same anchor, offset and size, so the number sits
    // centred on the disc; move or resize them together.
    image(panel.gameObject(), "LevelBadge", {0, 0.5f}, {50, 0}, {76, 76}, sprite("circle"),
          {230, 170, 40, 255})
        .raycastTarget = false;
    info.txtLevel =
        &label(panel.gameObject(), "Level", {0, 0.5f}, {50, 0}, {76, 76}, 28, "1", {30, 20, 10, 255});
    info.txtLevel->bold = true;
    // Both bars are tall enough for their percentages at the least readable size.
    constexpr float barFont = readable::minFontSize;
    // Offsets are from the panel's middle line: the hit-point bar covers -36 to -2 and the
    // experience bar 6 to 36, which leaves 8 pixels between them inside a panel reaching from -50
    // to 50. The percentage labels are children of their bars and move with them.
    info.imgHP = &bar(panel.gameObject(), "HPBar", {0, 0.5f}, {230, -19}, {260, 34}, {220, 50, 50, 255});
    info.txtHP = &label(info.imgHP->gameObject(), "HPText", centre, {0, 0}, {260, 34}, barFont, "100%");
    info.imgEXP = &bar(panel.gameObject(), "EXPBar", {0, 0.5f}, {230, 21}, {260, 30}, {70, 150, 250, 255});
    // Starts empty to agree with the "0%" written on it.
    info.imgEXP->fillAmount = 0;
    info.txtEXP = &label(info.imgEXP->gameObject(), "EXPText", centre, {0, 0}, {260, 30}, barFont, "0%");

    // The combo counter pops on every hit and fades when the hits stop.
    auto& combo = label(parent, "Combo", topRight, {-150, 190}, {260, 60}, 44, "", gold);
    combo.bold = true;
    info.txtCombo = &combo;
    auto& anim = combo.gameObject().addComponent<engine::FrameAnimator>();
    // The size jumps to 58 at t = 0 and is back at 44 by 0.15 s. The alpha stays at 255 until 1.2
    // s, then falls to 0 at 1.6 s, so at 1.4 s it is about half. The state does not loop; playing
    // it from the start again makes the counter pop and become opaque once more.
    anim.addState("count", {.duration = 1.6f, .pose = [&combo](float t) {
                                combo.fontSize = 44 + 14 * std::max(0.f, 1 - t / 0.15f);
                                combo.color.a =
                                    static_cast<uint8_t>(255 * std::clamp((1.6f - t) / 0.4f, 0.f, 1.f));
                            }});
    info._comboCount = &anim;
    return info;
}

// Ties the clock and the game manager to each other: the timer gets `gm`, and `gm` gets the timer.
Timer& buildBattleClock(engine::GameObject& parent, GameManager& gm) {
    auto& panel = image(parent, "Clock", topCentre, {0, 38}, {170, 56}, sprite("pill"), {18, 22, 36, 210});
    panel.raycastTarget = false;
    auto& timer = panel.gameObject().addComponent<Timer>();
    auto& text = label(panel.gameObject(), "Time", centre, {0, 0}, {170, 56}, 34, "");
    text.bold = true;
    timer.txtTime = &text;
    // Blinks in the last 30 s of a countdown (switched on by the clock).
    auto& blink = text.gameObject().addComponent<engine::FrameAnimator>();
    // Full alpha for the first 0.3 s of the loop and 90 for the other 0.3 s, so the digits dim but
    // never vanish.
    blink.addState("blink", {.duration = 0.6f, .loop = true, .pose = [&text](float t) {
                                 text.color.a = t < 0.3f ? 255 : 90;
                             }});
    // The state is chosen first and the animator switched off after it, so enabling the component
    // is enough to start the blinking; the clock needs no state name.
    blink.play("blink");
    blink.setEnabled(false);
    auto& timeOut =
        label(panel.gameObject(), "TimeOut", centre, {0, 48}, {260, 36}, 26, "TIME OUT!", {255, 80, 60, 255});
    timeOut.bold = true;
    // Pulses three times when it shows, then its animator switches itself off.
    auto& pulse = timeOut.gameObject().addComponent<engine::FrameAnimator>();
    // The remainder of t by 0.4 restarts the pulse: the size starts at 34, is 30 after 0.2 s and
    // nears 26 before the next beat. The event at 1.2 s uses the name AnimationEventObj declares,
    // so the component added below must stay on the same object.
    pulse.addState(
        "pulse",
        {.duration = 1.2f, .events = {{1.2f, AnimationEventObj::eventName}}, .pose = [&timeOut](float t) {
             timeOut.fontSize = 26 + 8 * std::max(0.f, 1 - std::fmod(t, 0.4f) / 0.4f);
         }});
    pulse.defaultState = "pulse";
    timeOut.gameObject().addComponent<AnimationEventObj>();
    timer.timeOut = &timeOut.gameObject();
    // Switched off after its animator and event receiver are in place; the timer keeps the object
    // itself, so showing the text is a matter of activating it.
    timeOut.gameObject().setActive(false);
    auto& starHint = label(panel.gameObject(), "StarHint", centre, {255, 0}, {300, 36}, 24, "", gold);
    starHint.bold = true;
    starHint.gameObject().setActive(false);
    timer.starHint = &starHint;
    timer._gamemanager = &gm;
    gm.timer = &timer;
    return timer;
}

// The map, boss bar, warning and hand go into both `gm` and `hud` as the same objects, so a change
// made through one is seen through the other.
void buildTurnWidgets(engine::GameObject& parent, GameManager& gm, BattleHud& hud) {
    // Turn map: three sections and the boss; the animator lights the turn.
    auto& map = image(parent, "MapTurn", topCentre, {0, 112}, {250, 40}, sprite("pill"), {18, 22, 36, 170});
    map.raycastTarget = false;
    std::array<engine::Image*, 4> dots{};
    for (size_t i = 0; i < dots.size(); ++i) {
        // Gives -90, -30, 30 and 90: four points 60 apart, centred in the 250 pixel map.
        const float x = -90 + 60 * static_cast<float>(i);
        dots[i] = &image(map.gameObject(), "Point" + std::to_string(i + 1), centre, {x, 0}, {24, 24},
                         i == 3 ? starSprite() : sprite("circle"), {90, 90, 100, 255});
    }
    auto& points = map.gameObject().addComponent<engine::FrameAnimator>();
    for (int n = 1; n <= 4; ++n) {
        // The pose copies `dots` and `n`, since both are locals that are gone when the animator
        // runs.
        points.addState(
            "point" + std::to_string(n),
            {.duration = 0.1f, .pose = [dots, n](float) {
                 for (size_t i = 0; i < dots.size(); ++i) {
                     // With n = 3, points 1 and 2 are green, point 3 gold and the boss star grey.
                     // With n = 4 the three sections are green and the star gold, because `now` is
                     // tested before `done`.
                     const bool done = static_cast<int>(i) < n - 1 || n == 4;
                     const bool now = static_cast<int>(i) == n - 1;
                     dots[i]->color = now ? gold : done ? Color{110, 200, 110, 255} : Color{90, 90, 100, 255};
                 }
             }});
    }
    // Lights the first section at once, before the game manager switches any turn.
    points.play("point1");
    gm.pointAnimator = &points;
    gm.mapTurnObj = hud.mapTurnObj = &map.gameObject();

    // Boss bar under the clock, filled by BossInfo; as wide as the space
    // between the hero's panel and the pause button's column leaves.
    auto& boss =
        image(parent, "BossInfo", topCentre, {0, 116}, {470, 64}, sprite("panel"), {40, 14, 18, 220});
    boss.raycastTarget = false;
    auto& info = boss.gameObject().addComponent<BossInfo>();
    info.avatarImage = &image(boss.gameObject(), "Avatar", {0, 0.5f}, {30, 0}, {46, 46}, sprite("circle"),
                              {200, 60, 60, 255});
    info.nameText =
        &label(boss.gameObject(), "Name", {0.5f, 0}, {20, 18}, {380, 30}, readable::minFontSize, "");
    info.fill = &bar(boss.gameObject(), "Bar", {0.5f, 1}, {20, -14}, {390, 18}, {230, 40, 40, 255});
    // Hidden at first because it takes the turn map's place: it covers 84 to 148 pixels from the
    // top and the map 92 to 132, so the two would overlap if both were shown.
    boss.gameObject().setActive(false);
    gm.BossInfoObj = hud.bossBar = &boss.gameObject();
    hud.bossInfo = &info;

    auto& warning =
        image(parent, "WarningBoss", centre, {0, -120}, {1280, 110}, sprite("rect"), {150, 10, 10, 200});
    // The band spans the full 1280 pixel width, so without this it would catch presses meant for
    // what lies under it.
    warning.raycastTarget = false;
    auto& text = label(warning.gameObject(), "Text", centre, {0, 0}, {1200, 100}, 56,
                       "WARNING!  THE BOSS IS COMING", gold);
    text.bold = true;
    warning.gameObject().setActive(false);
    gm.warningBoss = hud.warningBoss = &warning.gameObject();

    // The hand points the player to the start box on the right.
    auto& hand = label(parent, "Hand", centre, {250, -60}, {200, 60}, 40, "GO  >>", gold);
    hand.bold = true;
    // Built hidden; `gm` and `hud` receive the object below and can switch it on.
    hand.gameObject().setActive(false);
    gm.hand = hud.hand = &hand.gameObject();
}

}  // namespace game
