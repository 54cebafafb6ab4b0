#pragma once

#include <string>

#include "engine/render/RenderFrame.h"
#include "engine/ui/Sprite.h"

namespace game {

/// Pictures of the battle's loot drawn from shapes: the catalogue gives
/// each material and scroll an icon path, which names a sprite drawn in a
/// colour derived from that path (so each material keeps one colour).
namespace DropIcons {

/// A stable colour for an icon path.
engine::Color colorOf(const std::string& iconPath);
/// A round gem picture named `iconPath`, made once per path.
engine::SpriteRef sprite(const std::string& iconPath);

}  // namespace DropIcons
}  // namespace game
