/*
 * Lets keys and gamepad walk the menu's buttons and draws a frame round the focused one. Each
 * update turns presses into move, confirm or back, and all three ask candidates afresh which
 * buttons can be reached under the current layers. focused_ may have been hidden or covered since
 * the last frame, so it is looked up among the candidates before use. The end of the update drops
 * such a focus and hides the frame.
 */
#include "game/menus/shell/MenuNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Vec2;

engine::UiRect rectOf(const GameObject& object) {
    auto* rect = object.getComponent<engine::RectTransform>();
    return rect ? rect->rect() : engine::Canvas::defaultRect();
}

// Only an enabled image that takes raycasts counts as a layer, since others would let clicks
// through to the buttons below.
bool coversCanvas(const GameObject& object) {
    auto* image = object.getComponent<engine::Image>();
    if (!image || !image->raycastTarget || !image->enabled()) return false;
    const engine::UiRect r = rectOf(object);
    return r.x <= 0 && r.y <= 0 && r.right() >= engine::Canvas::referenceWidth &&
           r.bottom() >= engine::Canvas::referenceHeight;
}

/// The last shown full-canvas layer below `object`, in drawing order.
void findTopLayer(const GameObject& object, const GameObject*& top) {
    // A parent is visited before its children and siblings in order, so the last match wins.
    // Inactive objects are skipped with everything under them.
    for (const GameObject* child : object.children()) {
        if (!child->activeSelf()) continue;
        if (coversCanvas(*child)) top = child;
        findTopLayer(*child, top);
    }
}

// Buttons come out in hierarchy order, which decides which one back finds first.
void collectButtons(const GameObject& object, std::vector<Button*>& out) {
    for (const GameObject* child : object.children()) {
        if (!child->activeSelf()) continue;
        if (auto* button = child->getComponent<Button>(); button && button->interactable && button->enabled())
            out.push_back(button);
        collectButtons(*child, out);
    }
}

/// The draw order of `object`'s image (sorting layer, then order).
std::pair<int, int> sortingOf(const GameObject& object) {
    // Pairs compare by layer first, then order: {1, 0} lies above {0, 9}. An object without an
    // image counts as {0, 0}.
    auto* image = object.getComponent<engine::Image>();
    return image ? std::pair{image->sortingLayer, image->orderInLayer} : std::pair{0, 0};
}

bool anyPressed(const engine::Input& input, std::initializer_list<const char*> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return input.keyPressed(k); });
}

}  // namespace

std::vector<Button*> MenuNavigator::candidates() const {
    const GameObject* top = &canvas_;
    findTopLayer(canvas_, top);
    std::vector<Button*> buttons;
    collectButtons(*top, buttons);
    // A button drawn above the top layer (one the menu tutorial lifts above
    // its darkening) takes part too.
    if (top == &canvas_) return buttons;
    std::vector<Button*> all;
    collectButtons(canvas_, all);
    // Only buttons sorted strictly above the layer are added, and the search keeps out those
    // already collected beneath it.
    for (Button* button : all)
        if (sortingOf(button->gameObject()) > sortingOf(*top) &&
            std::find(buttons.begin(), buttons.end(), button) == buttons.end())
            buttons.push_back(button);
    return buttons;
}

void MenuNavigator::move(Vec2 direction) {
    const auto buttons = candidates();
    if (buttons.empty()) return;
    // Without a usable focus, the first press only picks a starting button and does not move on
    // from it.
    if (std::find(buttons.begin(), buttons.end(), focused_) == buttons.end()) {
        focused_ = *std::min_element(buttons.begin(), buttons.end(), [](Button* a, Button* b) {
            const auto ra = rectOf(a->gameObject()), rb = rectOf(b->gameObject());
            // Favours the top left: a button at x 100, y 200 scores 250 and beats one at x 400, y
            // 80, which scores 280.
            return ra.y + ra.x * 0.5f < rb.y + rb.x * 0.5f;
        });
        showFrame();
        return;
    }
    // The nearest button ahead, a sideways step counting double.
    const Vec2 from = rectOf(focused_->gameObject()).center();
    float best = std::numeric_limits<float>::max();
    for (Button* button : buttons) {
        const Vec2 to = rectOf(button->gameObject()).center();
        const float ahead = (to.x - from.x) * direction.x + (to.y - from.y) * direction.y;
        // Skips buttons behind or level with the start. The starting button has an ahead of 0, so
        // it stays excluded even after focused_ has changed within the loop.
        if (button == focused_ || ahead <= 1) continue;
        const float aside = std::abs((to.x - from.x) * direction.y - (to.y - from.y) * direction.x);
        // Moving right, a button 100 ahead and 30 aside costs 160, so one 150 straight ahead wins.
        // With nothing ahead the focus stays where it is.
        if (ahead + 2 * aside < best) {
            best = ahead + 2 * aside;
            focused_ = button;
        }
    }
    showFrame();
}

void MenuNavigator::confirm() {
    const auto buttons = candidates();
    // The pointer is searched for before it is used, so a null or no longer reachable focus does
    // nothing.
    if (std::find(buttons.begin(), buttons.end(), focused_) != buttons.end()) focused_->press();
}

void MenuNavigator::back() {
    for (Button* button : candidates()) {
        const std::string& name = button->gameObject().name();
        if (name == "Back" || name == "Close" || name == "Cancel" || name == "Later" || name == "Ok") {
            button->press();
            // Stops after one press, as that press may have changed which buttons are reachable.
            return;
        }
    }
}

void MenuNavigator::showFrame() {
    const auto r = rectOf(focused_->gameObject());
    // The frame reaches 6 units past each edge: a 200 by 60 button gets one of 212 by 72.
    frame_.rectTransform()->place({0, 0}, {r.x - 6, r.y - 6}, {r.w + 12, r.h + 12}, {0, 0});
    frame_.gameObject().setActive(true);
}

void MenuNavigator::onUpdate(float) {
    auto* input = engine().service<engine::Input>();
    if (!input) return;
    if (input->keysTaken()) return;  // a key is being bound to a battle action
    // y grows downwards, so up is negative. Presses of two directions in one frame are carried out
    // one after the other.
    if (anyPressed(*input, {"Up", "GamepadDpup", "GamepadStickUp"})) move({0, -1});
    if (anyPressed(*input, {"Down", "GamepadDpdown", "GamepadStickDown"})) move({0, 1});
    if (anyPressed(*input, {"Left", "GamepadDpleft", "GamepadStickLeft"})) move({-1, 0});
    if (anyPressed(*input, {"Right", "GamepadDpright", "GamepadStickRight"})) move({1, 0});
    if (anyPressed(*input, {"Return", "GamepadA"})) confirm();
    if (anyPressed(*input, {"GamepadB"})) back();
    // The frame follows its button and goes when the button does; with no
    // button focused it is hidden already, and the menu's buttons are not
    // looked through every frame for it.
    if (!focused_) return;
    // Collected again because confirm or back may just have opened or closed a layer.
    const auto buttons = candidates();
    if (std::find(buttons.begin(), buttons.end(), focused_) == buttons.end()) {
        focused_ = nullptr;
        frame_.gameObject().setActive(false);
    } else {
        showFrame();
    }
}

}  // namespace game
