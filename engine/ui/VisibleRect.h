#pragma once

#include <optional>

#include "engine/ui/UiRect.h"

namespace engine {

class GameObject;

/// The intersection of the rectangles of every RectMask at or above
/// `object`, or nothing when no mask clips it.
std::optional<UiRect> maskClip(const GameObject& object);

/// Where a user-interface object shows on the 1280x720 canvas: its laid-out
/// rectangle cut by the masks above it and by the canvas edges (empty when
/// none of it shows). Nothing for an object without a RectTransform.
std::optional<UiRect> visibleRect(const GameObject& object);

}  // namespace engine
