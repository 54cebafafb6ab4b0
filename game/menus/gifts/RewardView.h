#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "game/common/Item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The picture of a reward of any kind: the catalogue's picture of an item,
/// the rarity's scroll for a random scroll, a coin, a gem or a badge for the
/// currencies.
engine::SpriteRef rewardPicture(const Common::Item& item);

/// A gold rounded frame with a clear middle: the glow of what can be claimed.
engine::SpriteRef claimableFrame();

/// One reward shown on a tile: its picture, its name and "x" with the amount.
struct RewardView {
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* amount = nullptr;

    void show(const Common::Item& item);
};

/// A reward tile `name` in `r` under `parent`: the picture in the upper part,
/// the amount under it and, when `withName`, the name at the bottom.
RewardView addRewardView(engine::GameObject& parent, const std::string& name, engine::UiRect r,
                         bool withName);

}  // namespace game
