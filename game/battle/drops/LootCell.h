#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The cell of one row of the result screen's loot list: its picture at
/// the top and the loot's name under it, so a row reads without knowing
/// the colours.
namespace LootCell {

constexpr engine::Vec2 size{150, 116};

/// The row object under `parent`, a cell of `size`.
engine::GameObject& create(engine::GameObject& parent, const std::string& name);
/// The name label along the cell's foot, up to two lines.
engine::Text& addName(engine::GameObject& row);

}  // namespace LootCell
}  // namespace game
