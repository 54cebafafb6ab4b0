/*
 * Carries a craft from the chosen scroll to the presented piece. onClickToAScroll() sets
 * currentScroll and item and fills the panel; craft() then checks, pays, crafts, saves and starts
 * the effect. The animation's end calls openGetItem(), and the OK there calls refresh(). From a
 * successful craft until refresh() or onDisable(), blockCraft keeps a second one out. The
 * inventory is saved before the effect starts, so the effect is presentation alone.
 */
#include "game/menus/craft/CrafItem.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/NItemDefine.h"
#include "game/menus/craft/FlyingLight.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/menus/shell/UIController.h"
#include "game/player/PlayerData.h"
#include "game/rewards/MissionData.h"
#include "game/root/DataHolder.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

// Without a SoundManager the call is silent, so crafting does not depend on sound.
void play(const char* sound) {
    if (auto* manager = SoundManager::Instance()) manager->playAudio(sound);
}

// The rarity's numeric value is the table index: 2 in a table of 100, 200, 300 gives 300. A rarity
// beyond the table's end costs 0.
int priceAt(const std::vector<int>& table, const ScrollItem& scroll) {
    const auto rarity = static_cast<size_t>(scroll.color);
    return rarity < table.size() ? table[rarity] : 0;
}

}  // namespace

void CrafItem::SlotRequire::show(const std::string& resCode, int numberReq) {
    const ResourceItem* material = DataHolder::Instance()->mainItemsDefine->getResByCode(resCode);
    for (engine::GameObject* part : {&icon->gameObject(), &name->gameObject(), &number->gameObject()})
        part->setActive(true);
    // craftEffect() reads this flag to decide whether a light leaves the row.
    isHide = false;
    icon->sprite = ItemWidgets::pictureOf(ItemType::RES, resCode);
    name->text = material ? material->name : resCode;
    const int have = DataHolder::Instance()->inventory->getAllResByCode(resCode);
    // The comparison is strict: 3 held of 5 shows a red 3 before "/5", while 5 of 5 is already
    // green.
    number->text = std::string(have < numberReq ? "<color=red>" : "<color=#28FF00FF>") +
                   std::to_string(have) + "</color>/" + std::to_string(numberReq);
}

void CrafItem::SlotRequire::hide() {
    for (engine::GameObject* part : {&icon->gameObject(), &name->gameObject(), &number->gameObject()})
        part->setActive(false);
    isHide = true;
}

void CrafItem::onClickToAScroll(const ScrollItemInven* scroll) {
    const MainItemsDefine& items = *DataHolder::Instance()->mainItemsDefine;
    item = scroll ? items.getScrollByCode(scroll->code) : nullptr;
    // The key is kept, not the pointer, and craft() looks the scroll up again, since the inventory
    // may change between the tap and the press. A scroll whose code has no definition is treated
    // as no selection.
    currentScroll = item ? scroll->key : "";
    emptyState->setActive(!item);
    prices->setActive(item != nullptr);
    itemPreview->gameObject().setActive(item != nullptr);
    if (!item) {
        scrollIcon->sprite = scrollLevels.at(0);
        productName->text.clear();
        for (SlotRequire& row : slotRequries) row.hide();
        for (engine::Text* option : productOptions) option->gameObject().setActive(false);
        // The price texts keep their old values here, which does not show because their parent is
        // hidden.
        return;
    }
    const NItemDefine& costs = *DataHolder::Instance()->nItemDefine;
    goldCost_txt->text = std::to_string(priceAt(costs.goldCostToCraft, *item));
    rubyCost_txt->text = std::to_string(priceAt(costs.rubyCostToCraft, *item));
    scrollIcon->sprite = scrollLevels.at(static_cast<size_t>(item->color));
    const MainItem* product = items.getMainByCode(item->codeProduct);
    productName->text = product ? product->name : item->codeProduct;
    productName->color =
        product ? ItemWidgets::rarityColor(product->color) : engine::Color{255, 255, 255, 255};
    // The reward panel is filled at selection time, so openGetItem() has nothing to do but
    // activate it.
    itemPreview->sprite = itemReward->sprite = ItemWidgets::pictureOf(ItemType::MAIN, item->codeProduct);
    rewardName->text = productName->text;
    // Rows past the scroll's materials are hidden: two materials fill rows 0 and 1 and hide row 2.
    for (size_t i = 0; i < slotRequries.size(); ++i)
        i < item->costRes.size() ? slotRequries[i].show(item->costRes[i].code, item->costRes[i].cost)
                                 : slotRequries[i].hide();
    for (size_t i = 0; i < productOptions.size(); ++i) {
        const bool has = product && i < product->optionItem.size();
        productOptions[i]->gameObject().setActive(has);
        if (has) productOptions[i]->text = product->optionItem[i].getOpDesRichText(0);
    }
}

// The tests run in a fixed order, busy, missing scroll, full inventory, materials, and the first
// to fail sets the refusal. None of them changes the inventory or the player's money.
bool CrafItem::checkCraft() {
    Inventory& inventory = *DataHolder::Instance()->inventory;
    const ScrollItemInven* scroll = inventory.getScrollByKey(currentScroll);
    if (blockCraft || TutorialManager::isTutorialing()) {
        refusal = "BUSY";
        return false;
    }
    if (!scroll) {
        refusal = "NOT_EXIST";
        return false;
    }
    if (inventory.getFreeSlotMain() < 1) {
        refusal = "OUT_OF_SLOT";
        if (auto* shell = UIController::Instance(); shell && shell->outSlotItem)
            shell->outSlotItem->init(OutOfSlotItem::TypeOut::CRAFT);
        return false;
    }
    // Tested before pay() runs, so that missing materials cannot stop the craft once the price is
    // taken.
    if (!scroll->canCraft(inventory, *DataHolder::Instance()->mainItemsDefine)) {
        refusal = "NOT_ENOUGHT_RES";
        play("ButtonClick");
        notEnoughtMaterial->setActive(true);
        return false;
    }
    return true;
}

void CrafItem::pay(int type) {
    const NItemDefine& costs = *DataHolder::Instance()->nItemDefine;
    PlayerData& player = *DataHolder::Instance()->playerData;
    if (type == 0) {
        // A refused payment throws from here, so the sound plays only for a price really paid.
        player.addGold(-priceAt(costs.goldCostToCraft, *item));
        play("PayGold");
    } else {
        player.addRuby(-priceAt(costs.rubyCostToCraft, *item));
        play("PayRuby");
    }
}

void CrafItem::craft(int type) {
    refusal.clear();
    if (!checkCraft()) return;
    auto* data = DataHolder::Instance();
    try {
        pay(type);
        // checkCraft() has just found this key, so the lookup yields a scroll. Payment comes
        // first: if it throws, the materials are untouched.
        data->inventory->getScrollByKey(currentScroll)->craft(*data->inventory, *data->mainItemsDefine);
    } catch (const GameError& e) {
        // Only the payment can refuse here, and a refused payment takes nothing.
        refusal = e.code();
        engine::Log::info(refusal);
        play("ButtonClick");
        const NItemDefine& costs = *data->nItemDefine;
        if (refusal == "NOT_ENOUGHT_GOLD")
            ItemWidgets::showNotice(
                *notEnoughtGold,
                "You need " + std::to_string(priceAt(costs.goldCostToCraft, *item)) + " gold to craft this.");
        else
            ItemWidgets::showNotice(*notEnoughtRuby,
                                    "You need " + std::to_string(priceAt(costs.rubyCostToCraft, *item)) +
                                        " rubies to craft this.");
        return;
    }
    // Cleared once the craft is through, so a further press cannot reuse the key.
    currentScroll.clear();
    data->missionData->addDone("CRAFT", 1);
    // The emptied stacks go for good: they would hold material slots.
    data->inventory->clearResList();
    data->inventory->save();
    InventoryManager::refresh();
    // Set only after payment and craft have succeeded; a refusal returns earlier and leaves the
    // buttons usable.
    blockCraft = true;
    startRoutine(craftEffect());
}

engine::Routine CrafItem::craftEffect() {
    for (size_t i = 0; i < slotRequries.size(); ++i) {
        // Light i belongs to row i, and a hidden row has no material to send.
        if (slotRequries[i].isHide) continue;
        auto* light = lighTinngEffects[i]->getComponent<FlyingLight>();
        light->fly(slotRequries[i].icon->rectTransform()->rect().center(), targetShoot, static_cast<int>(i),
                   GameRandom::get().range(0.8f, 0.9f));
    }
    // The lights get half a second before the animation. With its one second, the piece is
    // presented about 1.5 seconds after the press.
    co_await waitSeconds(0.5);
    play("Unlock");
    animator->play("Craft");
}

// With no craft under way there is nothing to undo. Otherwise the lights, the reward panel and the
// orb are reset here, as the OK that normally ends a craft may not come.
void CrafItem::onDisable() {
    if (!blockCraft) return;
    blockCraft = false;
    for (engine::GameObject* light : lighTinngEffects) light->setActive(false);
    getItem->setActive(false);
    lightingOrb->getComponent<engine::Image>()->color.a = 0;
}

void CrafItem::openGetItem() {
    getItem->setActive(true);
}

// Releases the block before onRefresh is raised, so listeners find a panel that is ready to craft
// again.
void CrafItem::refresh() {
    blockCraft = false;
    animator->play("Idle");
    onRefresh();
}

}  // namespace game
