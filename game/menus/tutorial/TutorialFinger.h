#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// The tutorial's pointing finger: a white hand with a dark outline.
namespace TutorialFinger {

/// Makes the finger (an Image that takes no presses) under `parent`.
engine::GameObject& build(engine::GameObject& parent);
/// Puts the fingertip at `tip` (canvas pixels), the hand below it when
/// `fromBelow`, else above it pointing down.
void pointAt(engine::GameObject& finger, engine::Vec2 tip, bool fromBelow);

}  // namespace TutorialFinger
}  // namespace game
