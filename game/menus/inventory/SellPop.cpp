/*
 * Holds one pending sale as a variant, words the question for it and carries it out on
 * confirmation. init has to run before sell, because sell acts on the stored item. The visitor
 * picks the handling by record type, and both a completed and a refused sale end with a refresh
 * and a closed popup.
 */
#include "game/menus/inventory/SellPop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/economy/InventoryTrade.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

struct Described {
    std::string name;
    int units = 1;
    int price = 0;
};

template <class Record>
Described describe(const Record& record, ItemType type) {
    // Without a definition the code stands in for the name and the price is 0.
    const NItem* definition = DataHolder::Instance()->mainItemsDefine->getByCode(type, record.code);
    Described d;
    d.name = definition ? definition->name : record.code;
    // Decided at compile time: a record type without a number field counts as one unit. Five units
    // with a sell value of 2 give a price of 10.
    if constexpr (requires { record.number; }) d.units = record.number;
    d.price = (definition ? definition->sellValue : 0) * d.units;
    return d;
}

Described describe(const SellPop::Sale& sale) {
    return std::visit(
        [](const auto& record) {
            using R = std::decay_t<decltype(record)>;
            // ATTRITION is the fallback for the one type left over, so a new alternative in Sale
            // needs its own branch here.
            constexpr ItemType type = std::is_same_v<R, MainItemInven>       ? ItemType::MAIN
                                      : std::is_same_v<R, ScrollItemInven>   ? ItemType::SCROLL
                                      : std::is_same_v<R, ResourceItemInven> ? ItemType::RES
                                                                             : ItemType::ATTRITION;
            return describe(record, type);
        },
        sale);
}

bool isWorn(const MainItemInven& piece) {
    auto* data = DataHolder::Instance();
    const MainItem* definition = data->mainItemsDefine->getMainByCode(piece.code);
    return definition && data->playerData->isEquipped(definition->itemType, piece.key);
}

}  // namespace

void SellPop::init(Sale sale) {
    item = std::move(sale);
    // Described from the member, since the parameter has just been moved from.
    const Described d = describe(item);
    const std::string what = d.units > 1 ? std::to_string(d.units) + " x " + d.name : d.name;
    content->text = "Sell " + what + " for " + std::to_string(d.price) + " gold?";
    if (const auto* piece = std::get_if<MainItemInven>(&item); piece && isWorn(*piece))
        content->text += " You are wearing it.";
    if (parrent) parrent->setActive(true);
}

void SellPop::sell() {
    refusal.clear();
    try {
        std::visit([this](const auto& record) { trade_.sell(record); }, item);
    } catch (const GameError& e) {
        // The code is kept in refusal while the player sees a fixed sentence. Exceptions other
        // than GameError pass through and skip the refresh and the close below.
        refusal = e.what();
        if (auto* notice = NotificationPopup::Instance())
            notice->onShow("This item is no longer in your inventory.");
    }
    InventoryManager::refresh();
    onClose();
}

}  // namespace game
