#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace game {

/// The scene's shared pictures: the five digit palettes of floating numbers
/// (index = digit) and the item pictures. One per scene, reachable through
/// `ins` from when it is created until it is destroyed.
class ResourceImage : public engine::Component {
  public:
    using Digits = std::array<engine::SpriteRef, 10>;

    static ResourceImage* ins;

    Digits numberWhite, numberRed, numberGreen, numberGold, numberPink;
    std::vector<engine::SpriteRef> itemsImage;

    ResourceImage();

  protected:
    void onCreate() override { ins = this; }
    void onDestroy() override;
};

}  // namespace game
