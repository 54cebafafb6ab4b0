#pragma once

#include <array>
#include <string>

#include "game/extras/DontDestroyBehaviour.h"
#include "game/market/BlackMarketData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MainItemsDefine;
class MarketPurchase;
class OutOfSlotItem;

/// What the black market screen is built with: its model, the economy's
/// market payments, the catalogue that names and pictures the offers, and
/// the assets the stored market is checked against when it loads.
struct MarketContext {
    BlackMarketData& data;
    MarketPurchase& purchase;
    const MainItemsDefine& items;
    const GameAssets& assets;
};

/// The black market screen, one per menu scene: ten offers with their
/// pictures, amounts, prices and a sold look, the countdown to the free
/// refresh and the paid refresh. Opening it loads the market and replaces
/// an expired set at once. Enabling the object is opening the screen.
class BlackMarket : public SingletonBehaviour<BlackMarket> {
  public:
    static constexpr int slots = BlackMarketData::offerCount;

    explicit BlackMarket(const MarketContext& context) : context_(context) {}

    // --- scene references (not owned), set by the builder ---
    std::array<engine::Image*, slots> iconItems{};
    std::array<engine::Text*, slots> numbers{};
    std::array<engine::Image*, slots> productIcons{};
    std::array<engine::Text*, slots> names{};
    std::array<engine::Text*, slots> priceTexts{};
    std::array<engine::GameObject*, slots> soldOuts{};
    std::array<engine::GameObject*, slots> buyBtns{};
    engine::Text* countDownText = nullptr;
    engine::GameObject* notEnoughtRuby = nullptr;
    OutOfSlotItem* outSlot = nullptr;
    /// The code of the last refused purchase or refresh, empty after one that went through.
    std::string refusal;

    /// Every offer's picture, amount, price and whether it is sold.
    void setUI();
    /// Restarts the countdown to the free refresh from the stored period.
    void checkFreeDown();
    /// The paid refresh button.
    void refresh();
    /// The buy button of offer `id` (0..9).
    void buy(int id);

  protected:
    void onEnable() override;

  private:
    engine::Routine countDown(int start);
    void refused(const std::string& code);

    MarketContext context_;
    int countDown_ = 0;
};

}  // namespace game
