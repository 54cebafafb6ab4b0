#pragma once

#include "game/items/ResourceItem.h"

namespace game {

/// A key that opens chests; stacks like a material.
class AttritionItem : public ResourceItem {};

}  // namespace game
