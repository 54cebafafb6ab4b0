#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips every widget below this object (itself included) to this object's
/// rectangle: the viewport of a scroll view. Nested masks intersect. Pointer
/// events outside the clip do not reach the clipped widgets.
class RectMask : public Cloneable<RectMask> {};

}  // namespace engine
