/*
 * Makes, sells, times and checks the black market's offers. One rule table works in both
 * directions: makeOffers turns each rule into offers and shuffles them, and problem compares
 * stored offers with the same rules. Offers and statuses run in parallel, so a position names both
 * an offer and whether it is sold. The period start is stored apart from them under periodKey, and
 * refreshIfDue ties the two together.
 */
#include "game/market/BlackMarketData.h"

#include <algorithm>
#include <utility>

#include "game/data/DatePassHelper.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/data/ValueCheck.h"
#include "game/event/RewardCheck.h"
#include "game/items/ItemType.h"
#include "game/items/MainItemsDefine.h"

namespace game {
namespace {

using Common::ItemTypeUI;

/// The catalogue kind an offer of `type` is drawn from.
ItemType catalogueKind(ItemTypeUI type) {
    // The default serves scrolls; makeOffer asks only for kinds that drawn accepts, so a currency
    // does not reach it.
    switch (type) {
        case ItemTypeUI::RES:
            return ItemType::RES;
        case ItemTypeUI::KEY:
            return ItemType::ATTRITION;
        default:
            return ItemType::SCROLL;
    }
}

// Kinds whose code comes from the catalogue; the others carry the fixed label of their rule.
bool drawn(ItemTypeUI type) {
    return type == ItemTypeUI::RES || type == ItemTypeUI::KEY || type == ItemTypeUI::SCROLL;
}

// Null for a kind outside the table. The first match wins, so each kind needs a single row.
const BlackMarketData::OfferRule* ruleOf(ItemTypeUI type) {
    const auto& rules = BlackMarketData::itemToBuyType;
    auto it = std::ranges::find(rules, type, &BlackMarketData::OfferRule::type);
    return it == rules.end() ? nullptr : &*it;
}

}  // namespace

// The offers must add up to offerCount: 3 + 2 + 1 + 1 + 1 + 2 = 10. Rows without colours span
// WHITE to RED.
const std::array<BlackMarketData::OfferRule, 6> BlackMarketData::itemToBuyType = {{
    {ItemTypeUI::RES, 3, 100, 50, ItemColor::BLUE, ItemColor::RED},
    {ItemTypeUI::KEY, 2, 10, 100},
    {ItemTypeUI::GOLD, 1, 10000, 50, ItemColor::WHITE, ItemColor::RED, "GOLD"},
    {ItemTypeUI::SKIP, 1, 100, 50, ItemColor::WHITE, ItemColor::RED, "SKIP"},
    {ItemTypeUI::ENERGY, 1, 50, 40, ItemColor::WHITE, ItemColor::RED, "ENERGY"},
    {ItemTypeUI::SCROLL, 2, 1, 50},
}};

ItemInBM BlackMarketData::makeOffer(const OfferRule& rule) const {
    ItemInBM offer;
    offer.type = rule.type;
    offer.number = rule.number;
    offer.price = rule.price;
    offer.code = rule.code;
    if (drawn(rule.type)) {
        const NItem* item =
            items_.getRandomItemWithRange(catalogueKind(rule.type), rule.minColor, rule.maxColor);
        // The catalogue check at start-up keeps every range filled.
        if (!item) throw std::logic_error("no catalogue item for a market offer");
        offer.code = item->code;
    }
    return offer;
}

void BlackMarketData::makeOffers() {
    // Everything goes on sale together, so the shuffle below need not move statuses along with
    // offers.
    status.assign(offerCount, onSale);
    itemToBuys.clear();
    for (const OfferRule& rule : itemToBuyType)
        for (int i = 0; i < rule.offers; ++i) itemToBuys.push_back(makeOffer(rule));
    // Every position draws its partner from the whole list.
    auto& random = GameRandom::get();
    const int count = static_cast<int>(itemToBuys.size());
    for (int i = 0; i < count; ++i)
        std::swap(itemToBuys[static_cast<size_t>(i)],
                  itemToBuys[static_cast<size_t>(random.range(0, count))]);
}

void BlackMarketData::initItem() {
    makeOffers();
    save();
}

void BlackMarketData::markSold(int id) {
    // isSold uses at(), so an id outside the list throws before anything changes.
    if (isSold(id)) throw GameError("SOLD_OUT");
    status.at(static_cast<size_t>(id)) = sold;
    save();
}

int BlackMarketData::secondsToRefresh() {
    const int passed = DatePassHelper::getSecPassed(periodKey);
    if (passed < 0) {
        restartPeriod();
        return period;
    }
    // With 600 seconds passed the result is 3000; with 4000 it is -400, which counts as due.
    return period - passed;
}

void BlackMarketData::restartPeriod() {
    DatePassHelper::saveNowToPref(periodKey, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
}

bool BlackMarketData::refreshIfDue() {
    if (secondsToRefresh() > 0) return false;
    // The offers are saved before the period restarts: if the game stops in between, the refresh
    // is still due next time.
    initItem();
    restartPeriod();
    return true;
}

std::string BlackMarketData::problem(const GameAssets&) const {
    ValueCheck c;
    c.count("itemToBuys", itemToBuys.size(), offerCount, offerCount)
        .count("status", status.size(), offerCount, offerCount)
        .each("status", status, onSale, sold);
    for (size_t i = 0; i < itemToBuys.size() && !c.failed(); ++i) {
        const ItemInBM& offer = itemToBuys[i];
        const OfferRule* rule = ruleOf(offer.type);
        c.require(rule != nullptr, fieldAt("itemToBuys", i, "type"), "not a market kind");
        if (!rule) break;
        const std::string payable = RewardCheck::itemProblem(items_, offer);
        // Amount and price must equal the current table, so changing a rule makes stored offers of
        // that kind fail here.
        c.require(offer.number == rule->number, fieldAt("itemToBuys", i, "number"), "not the kind's amount")
            .require(offer.price == rule->price, fieldAt("itemToBuys", i, "price"), "not the kind's price")
            .require(payable.empty(), fieldAt("itemToBuys", i, "code"), payable)
            .require(drawn(offer.type) || offer.code == rule->code, fieldAt("itemToBuys", i, "code"),
                     "not the kind's label");
    }
    return c.problem();
}

}  // namespace game
