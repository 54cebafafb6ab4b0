/*
 * Assembles the tutorial's node tree and hands its parts to the TutorialManager component that
 * runs it. The component sits on the root, and under it one sorted canvas holds the dark panel
 * while a nested one with a higher order holds the message box and the finger. The manager shows
 * and hides the outer layer as a whole. The step lists are filled here too, before the component
 * starts.
 */
#include "game/menus/tutorial/TutorialLayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/ReadableSizes.h"
#include "game/menus/tutorial/TutorialFinger.h"
#include "game/menus/tutorial/TutorialManager.h"
#include "game/menus/tutorial/TutorialSequences.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using Type = TutorialManager::Type;

// Above the pre-play sheet (900), below the house ads' layer.
constexpr int darkOrder = 950;
// Higher than darkOrder, so the message and the finger stay readable over the dark panel.
constexpr int guideOrder = 970;

engine::GameObject& sortedLayer(engine::GameObject& parent, const char* name, int order) {
    auto& layer = ui::node(parent, name, engine::Canvas::defaultRect());
    auto& canvas = layer.addComponent<engine::Canvas>();
    // Without the override the canvas would not sort by its own order, and the layer would not
    // rise above the other menu screens.
    canvas.overrideSorting = true;
    canvas.setSorting(0, order);
    return layer;
}

// The message box; its skip button sits in its corner, so it never covers
// the button the step lifts.
void buildMessage(engine::GameObject& guide, menus::TutorialManager& tutorial) {
    auto& box = ui::panel(guide, "Message", {0, 0, 520, 176}, Color{24, 30, 56, 245});
    // The box, its frame and its text all let presses through; only the skip button inside takes
    // them.
    box.raycastTarget = false;
    auto& frame = ui::node(box.gameObject(), "Frame", {0, 0, 520, 176}).addComponent<engine::Image>();
    frame.sprite =
        engine::makeSprite("tutorialFrame", {520, 176},
                           [](std::vector<engine::Vertex>& out, const engine::UiRect& r, Color tint) {
                               // The fill is transparent, so just the gold border is drawn over
                               // the box.
                               const Color clear{0, 0, 0, 0};
                               const Color gold{255, 214, 80, static_cast<uint8_t>(tint.a)};
                               engine::ui_shapes::roundedRect(out, r, 12, clear, clear, 4, gold);
                           });
    frame.raycastTarget = false;
    auto& text = ui::label(box.gameObject(), "Text", {20, 6, 480, 112}, "", 28);
    text.raycastTarget = false;
    // Spans x 292 to 508 and y 120 to 170 in the 520 by 176 box, just under the text, which ends
    // at y 118. The node names matter: the console's skip operation finds this button by its path.
    ui::button(box.gameObject(), "Skip", {292, 120, 216, 50}, "SKIP TUTORIAL", Color{96, 100, 124, 255},
               readable::minFontSize)
        .whenClicked([&tutorial] { tutorial.skip(); });
    tutorial.messageBox = &box.gameObject();
    tutorial.message = &text;
}

}  // namespace

menus::TutorialManager& buildMenuTutorial(engine::GameObject& canvas, const TutorialContext& context) {
    // The component stays active to start its sequence; its layer shows
    // only while one plays.
    auto& root = ui::node(canvas, "Tutorial", engine::Canvas::defaultRect());
    // The component keeps its own copy of the context, but the context's members are references,
    // so the records, player, battle values, analytics and flag must outlive it.
    auto& tutorial = root.addComponent<menus::TutorialManager>(context);
    auto& layer = sortedLayer(root, "Layer", darkOrder);
    tutorial.canvasTutorial = &layer;
    auto& dark = ui::panel(layer, "Dark", engine::Canvas::defaultRect(), Color{0, 0, 0, 170});
    dark.sprite = engine::builtinSprite("rect");
    tutorial.tutPanel = &dark.gameObject();
    // Starts hidden; `resolve` passes the panel to the steps through `tutPanel`.
    dark.gameObject().setActive(false);

    auto& guide = sortedLayer(layer, "Guide", guideOrder);
    buildMessage(guide, tutorial);
    tutorial.finger = &TutorialFinger::build(guide);

    // Each list must match the type that `stepsOf` returns it for, or a sequence would play
    // another's steps and be recorded under the wrong type.
    tutorial.starterSteps = tutorialSequence(Type::START);
    tutorial.shopSteps = tutorialSequence(Type::SHOP_EVENT);
    tutorial.upgradeSteps = tutorialSequence(Type::UPGRADE);
    tutorial.skillSteps = tutorialSequence(Type::SKILL);
    tutorial.accessoriSteps = tutorialSequence(Type::ACESSORIES);
    tutorial.missionVidGiftSteps = tutorialSequence(Type::MISSION_VIDGIFT);
    // `doStep` turns the layer on for the first step shown.
    layer.setActive(false);
    return tutorial;
}

}  // namespace game
