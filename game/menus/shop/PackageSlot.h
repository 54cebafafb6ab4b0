#pragma once

#include <string>
#include <vector>

#include "game/menus/gifts/RewardView.h"
#include "game/menus/shop/IAPSlot.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

/// One item of a package: the gifts' reward tile (picture, amount, name).
using PackageSlotItem = RewardView;

/// A package card: its title, picture, the sale-off label while discounted,
/// its prices and one tile per item it gives.
class PackageSlot : public IAPSlot {
  public:
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    /// The badge carrying the sale-off label, shown while discounted.
    engine::GameObject* saleOffBadge = nullptr;
    engine::Text* saleOff = nullptr;
    /// One tile per item, as many as the largest package has; the builder
    /// makes them, SetUI fills the first ones and hides the rest.
    std::vector<PackageSlotItem> items;
    /// The frame each tile sits in, hidden with it.
    std::vector<engine::GameObject*> itemFrames;

    static std::string titleOf(Shop::EProductType type);

    void SetPackageData(const Shop::ShopDefine::Package& data);
    void SetUI() override;

  private:
    const Shop::ShopDefine::Package* package_ = nullptr;
};

}  // namespace game
