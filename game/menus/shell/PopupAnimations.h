#pragma once

namespace engine {
class FrameAnimator;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

/// Gives `animator` the popups' "popupOpen" (the panel rises 40 px into
/// place, easing out over 0.25 s) and "popupClose" (it sinks back over the
/// 0.3 s before the popup goes). `panel` keeps its current position as the
/// resting place and must live as long as the animator.
void addPopupStates(engine::FrameAnimator& animator, engine::RectTransform& panel);

/// The rate prompt's "rateOpen" and "rateClose": the same movements of
/// `panel`, with `prompt` (the prompt's root, above the panel) shown at the
/// start of the first and hidden at the end of the second.
void addRateStates(engine::FrameAnimator& animator, engine::RectTransform& panel, engine::GameObject& prompt);

}  // namespace game
