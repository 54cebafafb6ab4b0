#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/DataModel.h"
#include "game/items/ItemColor.h"
#include "game/market/ItemInBM.h"

namespace game {

class MainItemsDefine;

/// The black market: ten offers bought with rubies, each at most once,
/// replaced by a fresh set every 60 minutes for free or at once for 50
/// rubies. The start of the current period is stored under "BLACKMARTKET";
/// the wall clock measures it, so time away from the game counts.
class BlackMarketData : public StateModel<BlackMarketData> {
  public:
    static constexpr int offerCount = 10;
    static constexpr int onSale = 0;
    static constexpr int sold = 1;
    static constexpr int refreshPrice = 50;
    static constexpr int period = 3600;  // seconds of a free period
    static constexpr const char* periodKey = "BLACKMARTKET";

    /// How a refresh makes the offers of one kind: `offers` of them, each
    /// of `number` for `price` rubies; items are drawn from the catalogue
    /// within minColor..maxColor, the currencies carry `code` as a label.
    struct OfferRule {
        Common::ItemTypeUI type;
        int offers;
        int number;
        int price;
        ItemColor minColor = ItemColor::WHITE;
        ItemColor maxColor = ItemColor::RED;
        const char* code = "";
    };
    /// The fixed rules, in the order a refresh makes the offers before it
    /// shuffles them: three materials, two key stacks, gold, skips, energy,
    /// two scrolls.
    static const std::array<OfferRule, 6> itemToBuyType;

    /// The catalogue the offers are drawn from and checked against.
    explicit BlackMarketData(const MainItemsDefine& items) : items_(items) {}

    std::vector<ItemInBM> itemToBuys;  // the offers, in screen order
    std::vector<int> status;           // per offer: 0 on sale, 1 sold

    std::string storageKey() const override { return "BlackMarketData"; }
    /// A fresh set of offers. Does not save.
    void initFirstTime() override { makeOffers(); }
    /// Loads the player's copy (a first look makes and stores the first
    /// offers); the market does this when its screen opens.
    void checkInit(const GameAssets& content) { loadFromPref(content); }
    /// A fresh set of offers, all on sale; saves.
    void initItem();

    bool isSold(int id) const { return status.at(static_cast<size_t>(id)) == sold; }
    /// Marks offer `id` sold and saves; "SOLD_OUT" when it already is.
    void markSold(int id);

    /// Seconds until the free refresh, 0 or below when it is due. A period
    /// that starts ahead of now (the clock was set back) or was never
    /// started starts now, so a refresh never comes early and the count
    /// never exceeds one period.
    static int secondsToRefresh();
    /// The next free period starts now.
    static void restartPeriod();
    /// When the free period is over: a fresh set of offers and a new
    /// period from now. Whether it refreshed.
    bool refreshIfDue();

    /// Ten offers the rules could make (kinds, amounts and prices of the
    /// table, codes the catalogue knows) and ten statuses of 0 or 1.
    std::string problem(const GameAssets& content) const override;

    template <class F>
    void fields(F& f) {
        f("itemToBuys", itemToBuys);
        f("status", status);
    }

  private:
    void makeOffers();
    ItemInBM makeOffer(const OfferRule& rule) const;

    const MainItemsDefine& items_;
};

}  // namespace game
