/*
 * Builds the slide-in and slide-out movements of popup panels as animator states whose pose
 * function sets the panel's position from the elapsed time. Both movements are measured from where
 * the panel stands when the states are added, so it has to be laid out before that. The rating
 * variant reuses them and adds events that switch the whole prompt on and off.
 */
#include "game/menus/shell/PopupAnimations.h"

#include <cmath>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float openSeconds = 0.25f;
constexpr float closeSeconds = 0.3f;
constexpr float rise = 40;  // canvas pixels

engine::FrameAnimator::State opening(engine::RectTransform& panel,
                                     std::vector<engine::FrameAnimator::Event> events) {
    // Copied once here, so replaying or interrupting a movement never shifts the resting place.
    const engine::Vec2 rest = panel.anchoredPosition;
    return {.duration = openSeconds, .events = std::move(events), .pose = [&panel, rest](float t) {
                // The offset shrinks by powers of two: 40 px at t = 0, 1.25 px at 0.125 s (40 /
                // 32) and about 0.04 px at the end.
                const float eased = 1 - std::pow(2.0f, -10 * std::min(t / openSeconds, 1.0f));
                panel.anchoredPosition = {rest.x, rest.y + rise * (1 - eased)};
            }};
}

engine::FrameAnimator::State closing(engine::RectTransform& panel,
                                     std::vector<engine::FrameAnimator::Event> events) {
    const engine::Vec2 rest = panel.anchoredPosition;
    return {.duration = closeSeconds, .events = std::move(events), .pose = [&panel, rest](float t) {
                // Linear, unlike the opening: halfway, at 0.15 s, the panel is 20 px from rest.
                panel.anchoredPosition = {rest.x, rest.y + rise * std::min(t / closeSeconds, 1.0f)};
            }};
}

}  // namespace

void addPopupStates(engine::FrameAnimator& animator, engine::RectTransform& panel) {
    animator.addState("popupOpen", opening(panel, {}));
    animator.addState("popupClose", closing(panel, {}));
}

void addRateStates(engine::FrameAnimator& animator, engine::RectTransform& panel,
                   engine::GameObject& prompt) {
    animator.addState("rateOpen", opening(panel, {{0, "showRate"}}));
    // Hiding waits for the last moment of the slide; an earlier event would cut the movement off.
    animator.addState("rateClose", closing(panel, {{closeSeconds, "hideRate"}}));
    animator.registerEvent("showRate", [&prompt] { prompt.setActive(true); });
    animator.registerEvent("hideRate", [&prompt] { prompt.setActive(false); });
}

}  // namespace game
