/*
 * Builds the full-screen layers that cover the battle: the pause popup, the tutorial overlay and
 * the loading cover. A layer is created switched off, filled with widgets and components that are
 * wired to each other, and then handed to the GameManager through its root object; of the three,
 * the loading cover alone is switched on here. Buttons and sliders reach the popup components
 * through lambdas, and an animator event finishes the closing of the pause popup. The tutorial
 * overlay depends on the control canvases already stored in the BattleHud.
 */
#include <algorithm>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hud/BattleHud.h"
#include "game/battle/hud/HudWidgets.h"
#include "game/battle/hud/MoveHint.h"
#include "game/battle/tutorial/GamePausePopup.h"
#include "game/battle/tutorial/TutorialGamePlay.h"

namespace game {

using engine::Color;
using engine::Vec2;
using namespace hud;

namespace {

constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 fullScreen{engine::Canvas::referenceWidth, engine::Canvas::referenceHeight};
constexpr Color gold{255, 210, 80, 255};
/// The pause popup's panel: tall enough that the two sliders and RESUME,
/// each answering a fingertip over 88 pixels of height, keep apart.
constexpr Vec2 pausePanel{560, 420};

/// A full-screen layer with its own canvas order; built switched off so
/// that its components' enable callbacks wait for the layer to open.
engine::GameObject& layer(engine::GameObject& parent, const std::string& name, int order, Color dim) {
    auto& object = parent.createChild(name);
    object.setActive(false);
    object.addComponent<engine::RectTransform>().stretch();
    auto& canvas = object.addComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    // The orders stack the layers: tutorial 5, pause popup 20, loading cover 50, with the higher
    // one in front. The result popup uses 25, so a new layer has to be placed among these numbers.
    canvas.setSorting(0, order);
    object.addComponent<engine::Image>().color = dim;  // blocks the battle screen below
    return object;
}

// Builds a caption and a track with its fill and handle as children, then gives the slider the two
// rects it moves. `name` is both the object's name and the visible caption. No value is set here.
engine::Slider& volumeSlider(engine::GameObject& parent, const std::string& name, float y) {
    label(parent, name + "Label", centre, {-170, y}, {160, 40}, 26, name);
    auto& track = image(parent, name, centre, {70, y}, {300, 22}, sprite("pill"), {30, 30, 40, 255});
    auto& fill = image(track.gameObject(), "Fill", {0, 0.5f}, {0, 0}, {0, 16}, sprite("pill"), gold);
    fill.raycastTarget = false;
    auto* fillRect = fill.gameObject().getComponent<engine::RectTransform>();
    // Both x anchors start at the left end, so the fill has no width yet; the y anchors keep it to
    // the middle 60% of the track's height.
    fillRect->anchorMin = {0, 0.2f};
    fillRect->anchorMax = {0, 0.8f};
    // Twice the track's height, and unlike the fill it is not taken out of the raycast, so a
    // finger can land on the knob where it stands out over the track.
    auto& handle = image(track.gameObject(), "Handle", {0, 0.5f}, {0, 0}, {44, 44}, sprite("circle"),
                         {240, 240, 240, 255});
    auto& slider = track.gameObject().addComponent<engine::Slider>();
    slider.fillRect = fillRect;
    slider.handleRect = handle.gameObject().getComponent<engine::RectTransform>();
    return slider;
}

}  // namespace

// The popup component sits on the layer's root, so opening and closing the root also enables and
// disables it. Its sliders, animator and manager are all wired while the root is still off.
GamePausePopup& buildPausePopup(engine::GameObject& parent, GameManager& gm) {
    auto& root = layer(parent, "PopupGamePause", 20, {0, 0, 0, 150});
    auto& panel = image(root, "Panel", centre, {0, 0}, pausePanel, sprite("panel"), {28, 34, 54, 245});
    label(panel.gameObject(), "Title", {0.5f, 0}, {0, 50}, {400, 60}, 44, "PAUSED", gold).bold = true;
    auto& popup = root.addComponent<GamePausePopup>(gm.context().volumes);
    popup._gamemanager = &gm;
    popup.sliderSound = &volumeSlider(panel.gameObject(), "Sound", -45);
    popup.sliderMusic = &volumeSlider(panel.gameObject(), "Music", 50);
    // The slider's new value is dropped: the popup's handlers take no argument and have to get the
    // value themselves. The captured popup lives on the root above the sliders.
    popup.listen(popup.sliderSound->onValueChanged, [&popup](float) { popup.onSoundChange(); });
    popup.listen(popup.sliderMusic->onValueChanged, [&popup](float) { popup.onMusicChange(); });
    button(panel.gameObject(), "BtnResume", {0.5f, 1}, {0, -60}, {220, 64}, "RESUME", {60, 170, 90, 255},
           [&popup] { popup.btnResume(); });
    // "close" shrinks the panel away; its end switches the popup off.
    auto& close = root.addComponent<engine::FrameAnimator>();
    auto* panelRect = panel.gameObject().getComponent<engine::RectTransform>();
    // Scales the panel from full size to 60%: 560 by 420 at the start, 448 by 336 at 0.1 s and 336
    // by 252 at 0.2 s, where the event fires. The clamp keeps a late frame from shrinking it
    // further.
    close.addState("close",
                   {.duration = 0.2f, .events = {{0.2f, "gameResume"}}, .pose = [panelRect](float t) {
                        const float k = std::clamp(1 - t / 0.2f, 0.f, 1.f);
                        panelRect->setSize(pausePanel * (0.6f + 0.4f * k));
                    }});
    close.registerEvent("gameResume", [&popup, panelRect] {
        // The full size has to come back before the popup is switched off; otherwise the next
        // opening would show the panel at the 60% where the animation left it.
        panelRect->setSize(pausePanel);
        popup.gameResume();
    });
    // Nothing plays "close" here; the popup gets the animator so that it can do so itself.
    popup._animator = &close;
    gm.popupGamePause = &root;
    return popup;
}

// The whole layer is one button that moves the tutorial on, with SKIP as a separate button on top
// of it. Call this after buildControls, because the canvases are copied from `hud` as they are
// now.
TutorialGamePlay& buildTutorialOverlay(engine::GameObject& parent, GameManager& gm, const BattleHud& hud) {
    auto& root = layer(parent, "TutorialGroup", 5, {0, 0, 0, 140});
    auto& tutorial = root.addComponent<TutorialGamePlay>();
    auto& tap = root.addComponent<engine::Button>();
    tap.whenClicked([&tutorial] { tutorial.touchToContinue(); });
    auto& box = image(root, "Box", {0.5f, 0}, {0, 200}, {900, 150}, sprite("panel"), {250, 245, 225, 250});
    // Lets a tap on the text box go through to the root's button, so tapping the text continues as
    // well.
    box.raycastTarget = false;
    tutorial.txtContent =
        &label(box.gameObject(), "Content", centre, {0, -10}, {840, 110}, 30, "", {40, 30, 20, 255});
    label(box.gameObject(), "Tap", {0.5f, 1}, {0, -20}, {400, 30}, readable::minFontSize, "Tap to continue",
          {120, 100, 80, 255});
    // Under the pause button, a whole fingertip tall: a tap beside it
    // continues rather than skips.
    constexpr float skipHeight = readable::minTouchSize;
    // Adding half the height keeps the top edge at 112 pixels whatever the touch size is; sideways
    // the button covers 12 to 152 pixels from the right edge.
    button(root, "BtnSkip", {1, 0}, {-82, 112 + skipHeight / 2}, {140, skipHeight}, "SKIP",
           {200, 80, 60, 255}, [&tutorial] { tutorial.skip(); });
    tutorial.joystick = hud.joystickCanvas;
    tutorial.btnAtt = hud.attackCanvas;
    tutorial.btnJump = hud.jumpCanvas;
    // The indices follow BattleHud::skillButtons: 0 to 2 are the attack skills, 3 is SUMMON and 4
    // is AURA. Reordering the slots would make the tutorial lift the wrong button.
    tutorial.btnSkill1 = hud.skillCanvases[0];
    tutorial.btnSkill2 = hud.skillCanvases[1];
    tutorial.btnSkill3 = hud.skillCanvases[2];
    tutorial.btnDragon = hud.skillCanvases[3];
    tutorial.AURA = hud.skillCanvases[4];

    // A ring over the control each step explains.
    auto& ring = image(root, "Pointer", {0, 0}, {0, 0}, {170, 170}, sprite("ring"), gold);
    // The ring lies over the control being explained and must not swallow the tap that continues.
    ring.raycastTarget = false;
    auto* ringRect = ring.gameObject().getComponent<engine::RectTransform>();
    auto& anim = root.addComponent<engine::FrameAnimator>();
    // Runs parallel to `states` below: entry i is the control ringed in state i. "ttgp5", for
    // example, rings skill canvas 3. A null entry, as for the first and last states, means no
    // ring.
    const engine::Canvas* targets[8] = {nullptr,
                                        hud.joystickCanvas,
                                        hud.attackCanvas,
                                        hud.jumpCanvas,
                                        hud.skillCanvases[0],
                                        hud.skillCanvases[3],
                                        hud.skillCanvases[4],
                                        nullptr};
    static constexpr const char* states[] = {"tutorialGP", "ttgp1", "ttgp2", "ttgp3",
                                             "ttgp4",      "ttgp5", "ttgp6", "ttgp7"};
    for (size_t i = 0; i < 8; ++i) {
        // Copied out of the local array so that the pose holds the canvas pointer itself, not a
        // reference to a table that is gone by then.
        const engine::Canvas* target = targets[i];
        anim.addState(states[i],
                      {.duration = 0.8f, .loop = true, .pose = [ringRect, target](float t) {
                           ringRect->gameObject().setActive(target != nullptr);
                           if (!target) return;
                           // Read again on every pose, so the ring follows the control if the
                           // layout changes. The ring is anchored at the root's top left corner,
                           // and the control's centre is used as an offset from there.
                           const auto r = target->gameObject().getComponent<engine::RectTransform>()->rect();
                           // Swells from 1.1 to 1.2 at 0.4 s and returns by 0.8 s, so the loop has
                           // no jump. The 150 pixel attack button gets a ring of 165 to 180; a
                           // wide control such as the joystick is ringed by its longer side.
                           const float grow = 1.1f + 0.1f * (t < 0.4f ? t : 0.8f - t) / 0.4f;
                           ringRect->anchoredPosition = r.center();
                           ringRect->setSize({std::max(r.w, r.h) * grow, std::max(r.w, r.h) * grow});
                       }});
    }
    tutorial._animator = &anim;

    auto& hand = label(parent, "HandGamePlay", {0, 1}, {200, -230}, {300, 50}, 30, "Drag to move!", gold);
    hand.bold = true;
    // The hint hangs under `parent`, not under the overlay, so closing the overlay does not hide
    // it. It is switched off before MoveHint is added, which keeps that component from being
    // enabled during the build.
    hand.gameObject().setActive(false);
    hand.gameObject().addComponent<MoveHint>(gm);
    tutorial.handGamePlay = &hand.gameObject();
    gm.tutorialGroup = &root;
    return tutorial;
}

// The one layer that is visible when its builder returns. `gm` receives the tip, bar, status text
// and root, and drives them from there.
engine::GameObject& buildLoadingScreen(engine::GameObject& parent, GameManager& gm) {
    auto& root = layer(parent, "LoadFake", 50, {14, 16, 26, 255});
    label(root, "Title", centre, {0, -120}, {800, 100}, 72, "TARROWIND", gold).bold = true;
    auto& tip = label(root, "Tip", centre, {0, 10}, {900, 60}, 24,
                      "Tip: win within two minutes to earn three stars.", {200, 200, 210, 255});
    // Hidden separately from the cover, so the tip can appear later than the rest.
    tip.gameObject().setActive(false);
    gm.tipLoading = &tip.gameObject();
    gm.loadingBar = &bar(root, "LoadingBar", centre, {0, 120}, {600, 28}, gold);
    // Agrees with the "Loading 0%" text set below.
    gm.loadingBar->fillAmount = 0;
    gm.loadingStatus = &label(root, "LoadingStatus", centre, {0, 170}, {400, 40}, 26, "Loading 0%");
    // Covers the battle until the intro has set it up.
    root.setActive(true);
    gm.loadFake = &root;
    return root;
}

}  // namespace game
