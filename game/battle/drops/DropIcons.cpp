/*
 * Derives a colour from an icon path and builds gem sprites in that colour. sprite() keeps its
 * results in a map that lives as long as the program, so a path is built once and later calls
 * return the same sprite.
 */
#include "game/battle/drops/DropIcons.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/ui/UiShapes.h"

namespace game {

engine::Color DropIcons::colorOf(const std::string& iconPath) {
    // A bright hue from the path's hash: every material keeps its colour.
    const auto h = static_cast<uint32_t>(std::hash<std::string>{}(iconPath));
    // Maps one byte of the hash onto 90..255, so no channel gets dark: 0 gives 90, 128 gives 172
    // and 255 gives 255.
    const auto channel = [h](int shift) {
        return static_cast<uint8_t>(90 + ((h >> shift) & 0xFF) * 165 / 255);
    };
    return {channel(0), channel(8), channel(16), 255};
}

engine::SpriteRef DropIcons::sprite(const std::string& iconPath) {
    static std::map<std::string, engine::SpriteRef> made;
    auto& slot = made[iconPath];
    if (!slot) {
        const engine::Color color = colorOf(iconPath);
        slot = engine::makeSprite(
            iconPath, {64, 64},
            [color](std::vector<engine::Vertex>& out, const engine::UiRect& rect, engine::Color tint) {
                const engine::Color c{static_cast<uint8_t>(color.r * tint.r / 255),
                                      static_cast<uint8_t>(color.g * tint.g / 255),
                                      static_cast<uint8_t>(color.b * tint.b / 255),
                                      static_cast<uint8_t>(color.a * tint.a / 255)};
                const engine::Vec2 center{rect.x + rect.w / 2, rect.y + rect.h / 2};
                const float r = std::min(rect.w, rect.h) / 2;
                // The dark disc goes first and the coloured one covers its middle, which leaves a
                // rim; sharing c.a lets both fade together.
                engine::ui_shapes::circle(out, center, r, engine::Color{40, 30, 20, c.a});
                engine::ui_shapes::circle(out, center, r * 0.82f, c);
            });
    }
    return slot;
}

}  // namespace game
