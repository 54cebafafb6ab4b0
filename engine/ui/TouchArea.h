#pragma once

#include <optional>

#include "engine/ui/UiRect.h"

namespace engine {

class GameObject;
class PointerHandler;
class UiInput;

/// The component of `widget` itself that takes presses, or nullptr.
PointerHandler* pressHandlerOf(const GameObject& widget);

/// Where a press reaches `widget`: its shown rectangle grown to the
/// interface's least touch size, and whether the widget owns a fingertip at
/// its middle, that is whether a press at any point of the least touch size
/// around its centre (on the canvas and within the widget's clip) presses
/// the widget and nothing else. A large widget with a small one drawn on it
/// off its middle (an overlay with its skip button) still owns its middle.
/// Checked on a grid of points some 8 pixels apart, as fine as a finger can
/// tell.
struct TouchReach {
    UiRect area;
    bool owned = false;
};

/// Nothing when `widget` does not show or takes no presses.
std::optional<TouchReach> touchReach(UiInput& ui, const GameObject& widget);

}  // namespace engine
