/*
 * Runs one slot's upgrade panel, from finding the worn piece to paying for an attempt. Enabling
 * the panel looks the piece up and draws it; a button press goes through attempt, which looks it
 * up again, lets ItemUpgrade charge and roll, and turns a thrown GameError into the refusal code.
 * Only an attempt that was paid for plays a sound, shows an effect and redraws the screen.
 */
#include "game/menus/upgrade/SubItemInUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CustomInt.h"
#include "game/data/GameError.h"
#include "game/economy/ItemUpgrade.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/upgrade/UpgradeUIController.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

constexpr uint8_t dimmed = 230;  // opacity 0.9 of a button that cannot be clicked
const engine::Color priceColor{255, 255, 255, 255};
const engine::Color shortColor{255, 110, 100, 255};

void play(const char* sound) {
    if (auto* manager = SoundManager::Instance()) manager->playAudio(sound);
}

}  // namespace

void SubItemInUpgrade::onEnable() {
    init();
    setUI();
}

// The player data only gives read access to the worn piece, so its key is used to fetch the
// inventory's own entry, which an upgrade can modify. An empty slot leaves item null.
void SubItemInUpgrade::init() {
    auto* data = DataHolder::Instance();
    const MainItemInven* worn = data->playerData->getItemByType(typeItem);
    item = worn ? data->inventory->getMainItemByKey(worn->key) : nullptr;
}

void SubItemInUpgrade::showButton(engine::Button& button, engine::Text& price, bool affordable) {
    button.gameObject().setActive(true);
    button.interactable = affordable;
    button.colors.disabled = {255, 255, 255, dimmed};
    price.color = affordable ? priceColor : shortColor;
    price.color.a = affordable ? 255 : dimmed;
}

void SubItemInUpgrade::setUI() {
    // Null for an empty slot and also for a piece whose code has no definition; both are drawn as
    // an empty slot.
    const MainItem* definition =
        item ? DataHolder::Instance()->mainItemsDefine->getMainByCode(item->code) : nullptr;
    for (engine::GameObject* part : {&icon->gameObject(), &type->gameObject(), &oldStat->gameObject(),
                                     &newStat->gameObject(), &level->gameObject(), &chance->gameObject()})
        part->setActive(definition != nullptr);
    emptySlot->setActive(definition == nullptr);
    // Hidden on every redraw and shown again only in the top level branch, so the label does not
    // linger after a lower piece is put on.
    maxLevel->setActive(false);
    if (!definition) {
        buyGold->gameObject().setActive(false);
        buyRuby->gameObject().setActive(false);
        goldCost->text = rubyCost->text = "---";
        return;
    }
    // A piece may have no bonuses; its stat texts are then left blank.
    const OptionItem* first = definition->optionItem.empty() ? nullptr : &definition->optionItem.front();
    if (item->level >= MainItemInven::maxLevel) {
        newStat->gameObject().setActive(false);
        chance->gameObject().setActive(false);
        buyGold->gameObject().setActive(false);
        buyRuby->gameObject().setActive(false);
        maxLevel->setActive(true);
    } else {
        rubyCost->text = CustomInt::toString(upgrade_.rubyCost(*item));
        showButton(*buyRuby, *rubyCost, upgrade_.canUpgradeWithRuby(*item));
        const int gold = upgrade_.goldCost(*item);
        // A gold cost of -1 means this level is not sold for gold, so it must not reach the price
        // text.
        if (gold == -1) {
            buyGold->gameObject().setActive(false);
        } else {
            goldCost->text = CustomInt::toString(gold);
            showButton(*buyGold, *goldCost, upgrade_.canUpgradeWithGold(*item));
        }
        // Both stat strings are asked with the current level: getNewString works out the next
        // level's value itself, so do not pass level + 1.
        newStat->text = first ? first->getNewString(item->level) : "";
        chance->text = std::to_string(upgrade_.percentSuccess(*item)) + "% chance";
    }
    icon->sprite = ItemWidgets::pictureOf(ItemType::MAIN, item->code);
    type->text = first ? first->getTypeString() : "";
    oldStat->text = first ? first->getOldString(item->level) : "";
    level->text = "+" + std::to_string(item->level);
}

void SubItemInUpgrade::upgradeGold() {
    attempt(true);
}
void SubItemInUpgrade::upgradeRuby() {
    attempt(false);
}

void SubItemInUpgrade::attempt(bool withGold) {
    // The pointer from the last draw may be stale if the inventory has changed since.
    init();
    refusal.clear();
    if (!item) {
        refusal = "NOT_EXIST";
        return;
    }
    try {
        // "FAIL" is thrown after the price is taken, when the roll is lost; the other codes mean
        // the attempt never took place.
        withGold ? upgrade_.upgradeGold(*item) : upgrade_.upgradeRuby(*item);
    } catch (const GameError& e) {
        refusal = e.code();
    }
    // Any refusal but a failed attempt came before the price: nothing was paid or changed.
    if (!refusal.empty() && refusal != "FAIL") return;
    play(withGold ? "PayGold" : "PayRuby");
    (refusal.empty() ? successEffect : failEffect)->setActive(true);
    // All panels are redrawn, since the money spent here can put the other slots' prices out of
    // reach.
    if (auto* screen = UpgradeUIController::Instance()) screen->SetUI();
    // The inventory below shows the new level when the player goes back.
    if (refusal.empty()) InventoryManager::refresh();
}

}  // namespace game
