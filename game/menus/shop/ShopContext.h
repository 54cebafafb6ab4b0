#pragma once

namespace game {

class ShopObtain;
class VolumeSettings;

namespace Common {
class ItemDefine;
}
namespace Services::Property {
class IPropertyService;
}
namespace Services::Purchase {
class IPurchaseService;
}

/// What the shop's screens are built with: the economy that pays the offers
/// (and holds the catalogue), the store that sells the money offers, the
/// pictures and names of reward items, the no-ads flag (and the
/// starter offer's end), the player's volumes the shop's sounds play at.
struct ShopContext {
    ShopObtain& obtain;
    Services::Purchase::IPurchaseService& purchases;
    const Common::ItemDefine& itemDefine;
    Services::Property::IPropertyService& property;
    const VolumeSettings& volumes;
};

}  // namespace game
