/*
 * Runs the chest screen's openings and shows their results. Each button handler passes its kind,
 * its count and a payment function to open, which runs the payment, fills the result panel, lifts
 * the lid and refreshes buttons, countdowns and key notifiers. A GameError from the payment goes
 * to refused instead. The refusal string carries the outcome back, and the handlers that play the
 * unlock sound read it after open.
 */
#include "game/menus/chests/ChestManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ChestArt.h"
#include "game/data/GameError.h"
#include "game/economy/ChestOpening.h"
#include "game/items/Inventory.h"
#include "game/menus/chests/ChestCountDown.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/notifiers/KeyNotifier.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

void play(const char* clip) {
    if (auto* sound = SoundManager::Instance()) sound->playAudio(clip);
}

// How far the lid rises and how long it takes, in canvas pixels and seconds.
constexpr float lidRise = 46;
constexpr double lidSeconds = 0.35;

}  // namespace

ChestManager::ChestManager(const ChestsContext& context) : context_(context) {}

void ChestManager::onEnable() {
    setUI();
    if (ccd) ccd->checkTime();
}

void ChestManager::setUI() {
    const Inventory& inventory = context_.inventory;
    for (int i = 0; i < Chests::kindCount; ++i) {
        KindRow& row = rows[static_cast<size_t>(i)];
        const int keys = inventory.getAllAttrByCode(Chests::keyCode[static_cast<size_t>(i)]);
        // The index test comes first because freeKey is read only for kinds below freeKinds.
        const bool freeWaits = i < Chests::freeKinds && inventory.freeKey.at(static_cast<size_t>(i)) == 1;
        row.keyNumber->text = "x" + std::to_string(keys);
        // One of the three x1 choices applies: held keys come first, then a waiting free key, then
        // rubies. With 0 keys and a free key waiting, only the free button shows.
        row.useKeyX1Btn->setActive(keys > 0);
        if (row.freeX1Btn) row.freeX1Btn->setActive(keys <= 0 && freeWaits);
        row.rubyX1Btn->setActive(keys <= 0 && !freeWaits);
        if (row.countDown && (keys > 0 || freeWaits)) row.countDown->text.clear();
        // Nine keys still show the ruby button; ten switch to the key button.
        row.useKeyX10Btn->setActive(keys > 9);
        row.rubyX10Btn->setActive(keys <= 9);
    }
}

void ChestManager::setChestImage(ChestType type) {
    for (engine::Image* image : bodyImages) image->sprite = chestBody(Chests::index(type));
    for (engine::Image* image : upImages) image->sprite = chestLid(Chests::index(type));
}

void ChestManager::useX1Key(ChestType type) {
    // Returns before open, so nothing is spent and no panel changes.
    if (context_.isTutorialing) {
        refusal = "TUTORIAL";
        return;
    }
    play("ButtonClick");
    open(type, 1, [&] { return context_.opening.useKeys(type, 1); });
}

void ChestManager::buyX1Key(ChestType type) {
    open(type, 1, [&] {
        auto items = context_.opening.buy(type, 1);
        // Reached only if buy did not throw, so a refused purchase has no payment sound.
        play("PayRuby");
        return items;
    });
    if (refusal.empty()) play("Unlock");
}

void ChestManager::freex1(ChestType type) {
    play("ButtonClick");
    open(type, 1, [&] { return context_.opening.openFree(type); });
    if (refusal.empty()) play("Unlock");
}

void ChestManager::usex10Key(ChestType type) {
    play("ButtonClick");
    open(type, Chests::tenfold, [&] { return context_.opening.useKeys(type, Chests::tenfold); });
    if (refusal.empty()) play("Unlock");
}

void ChestManager::buyx10Key(ChestType type) {
    open(type, Chests::tenfold, [&] {
        auto items = context_.opening.buy(type, Chests::tenfold);
        play("PayRuby");
        return items;
    });
    if (refusal.empty()) play("Unlock");
}

void ChestManager::open(ChestType type, int count, const std::function<std::vector<ChestItem>()>& pay) {
    setChestImage(type);
    std::vector<ChestItem> items;
    try {
        // Only GameError counts as a refusal; another exception passes through to the caller.
        items = pay();
    } catch (const GameError& e) {
        refused(e.code(), count);
        return;
    }
    // Cleared only after the payment succeeds, since handlers take an empty refusal to mean an
    // opened chest.
    refusal.clear();
    lastOpened = items;
    engine::GameObject& panel = count == 1 ? *openChest : *openx10Chest;
    if (count == 1) {
        x1Item.init(items.front(), context_.items);
    } else {
        for (size_t i = 0; i < items.size(); ++i) x10Items[i].init(items[i], context_.items);
    }
    panel.setActive(true);
    // One handle serves both panels, so a lift still running is stopped before the next starts.
    if (liftRoutine_) stopRoutine(liftRoutine_);
    liftRoutine_ = startRoutine(lift(panel));
    setUI();
    // Spending a key or the free key may leave the kind with a countdown to start.
    if (ccd) ccd->checkTime();
    refreshKeyNotifiers();
}

void ChestManager::refused(const std::string& code, int count) {
    refusal = code;
    if (code == "OUT_OF_SLOT" && outSlot)
        outSlot->init(count == 1 ? OutOfSlotItem::TypeOut::CHEST_X1 : OutOfSlotItem::TypeOut::CHEST_X10);
    if (code == "NOT_ENOUGHT_RUBY") {
        play("ButtonClick");
        notEnoughtRuby->setActive(true);
    }
}

// The lid rises off the chest, then the drawn items show.
engine::Routine ChestManager::lift(engine::GameObject& panel) {
    // These paths must match the nodes built in ChestScreen, counted from the modal's outer
    // object.
    engine::GameObject* items = panel.find("Panel/Items");
    engine::GameObject* lidObject = panel.find("Panel/Chest/Lid");
    auto* lid = lidObject->getComponent<engine::RectTransform>();
    // The first opening finds the lid at rest; an opening cut short by the
    // next one starts from there again.
    const engine::Vec2 closed = lidRest_.try_emplace(lidObject, lid->anchoredPosition).first->second;
    items->setActive(false);
    for (double t = 0; t < lidSeconds; t += 1.0 / 60) {
        // y grows downwards, so subtracting raises the lid: halfway through, at 0.175 seconds, it
        // is 23 pixels up. It stays raised when the loop ends.
        lid->anchoredPosition = {closed.x, closed.y - lidRise * static_cast<float>(t / lidSeconds)};
        co_await waitSeconds(1.0 / 60);
    }
    items->setActive(true);
    liftRoutine_ = 0;
}

}  // namespace game
