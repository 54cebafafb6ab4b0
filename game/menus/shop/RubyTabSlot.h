#pragma once

#include <string>

#include "game/menus/shop/IAPSlot.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ShopObtain;

/// A gem pack: its name, picture, rubies with the first-time bonus in the
/// bonus colour and the first-time banner while its bonus still applies.
class RubyTabSlot : public IAPSlot {
  public:
    engine::GameObject* firstTimeBanner = nullptr;
    engine::Text* bannerText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* amount = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* background = nullptr;
    /// Tells whether the pack's first-time bonus still applies.
    const ShopObtain* obtain = nullptr;

    static std::string nameOf(Shop::EProductType type);

    void SetGemData(const Shop::ShopDefine::SingleItem& data);
    void SetUI() override;
    bool isFirstTime() const { return isFirstTime_; }

  private:
    const Shop::ShopDefine::SingleItem* gem_ = nullptr;
    bool isFirstTime_ = false;
};

/// The first-time banner's text for a bonus of `percent` %.
std::string firstTimeBannerText(int percent);
/// `number` in compact form with, when `bonus` > 0, "+bonus" in the bonus colour.
std::string amountWithBonus(int number, int bonus, const char* separator);

}  // namespace game
