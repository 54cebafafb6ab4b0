// Item pictures tell rarity by shape as well as by colour: drawn with their
// colours taken away, no two rarities of a piece or a scroll look the same.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/art/ItemIcon.h"

namespace {

/// The picture's outline: every vertex position, colours left out.
std::vector<std::pair<float, float>> outline(const engine::SpriteRef& sprite) {
    std::vector<engine::Vertex> tris;
    sprite->draw(tris, {0, 0, 100, 100}, engine::Color{255, 255, 255, 255});
    std::vector<std::pair<float, float>> points;
    for (const auto& v : tris) points.emplace_back(v.position.x, v.position.y);
    return points;
}

TEST(RarityMark, EveryRarityOfAPieceAndOfAScrollHasItsOwnShape) {
    for (int slot = 0; slot < 6; ++slot) {
        std::set<std::vector<std::pair<float, float>>> shapes;
        for (int rarity = 0; rarity < game::itemColorCount; ++rarity)
            shapes.insert(outline(game::equipmentIcon(static_cast<game::MainItemType>(slot),
                                                      static_cast<game::ItemColor>(rarity))));
        EXPECT_EQ(shapes.size(), static_cast<size_t>(game::itemColorCount)) << "slot " << slot;
    }
    std::set<std::vector<std::pair<float, float>>> scrolls;
    for (int rarity = 0; rarity < game::itemColorCount; ++rarity)
        scrolls.insert(outline(game::scrollIcon(static_cast<game::ItemColor>(rarity))));
    EXPECT_EQ(scrolls.size(), static_cast<size_t>(game::itemColorCount));
}

}  // namespace
