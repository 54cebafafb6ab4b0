/*
 * Splits a number into decimal digits and puts the matching pictures into canvas and world slots.
 * Each colour setter only chooses a palette member of ResourceImage; the shared path clamps,
 * clears and draws. The digit count stays in lengt_, which NumberRise reads to centre the number.
 */
#include "game/effects/Set_number_show.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/effects/WorldSprite.h"

namespace game {

void Set_number_show::set_num(int value) {
    show(value, &ResourceImage::numberWhite);
}
void Set_number_show::set_numRed(int value) {
    show(value, &ResourceImage::numberRed);
}
void Set_number_show::set_numGreen(int value) {
    show(value, &ResourceImage::numberGreen);
}
void Set_number_show::set_numGold(int value) {
    show(value, &ResourceImage::numberGold);
}
void Set_number_show::set_numPink(int value) {
    show(value, &ResourceImage::numberPink);
}

namespace {

// Canvas and world slots alike: a picture, switched off while empty (an
// empty canvas slot would draw as a plain box).
template <class Slot>
void clear(const std::vector<Slot*>& slots) {
    for (auto* slot : slots) {
        if (!slot) continue;
        slot->sprite = nullptr;
        slot->setEnabled(false);
    }
}

template <class Slot>
void put(const std::vector<Slot*>& slots, int i, const engine::SpriteRef& digit) {
    // Either list may be empty or hold null slots, so a digit without a slot is skipped.
    if (size_t(i) >= slots.size() || !slots[size_t(i)]) return;
    slots[size_t(i)]->sprite = digit;
    slots[size_t(i)]->setEnabled(true);
}

}  // namespace

void Set_number_show::onCreate() {
    // A template's copy: its world slots are its own children's.
    std::vector<WorldSprite*> found;
    found.reserve(gameObject().children().size());  // one allocation per copy, not one per growth
    for (engine::GameObject* child : gameObject().children())
        if (auto* slot = child->getComponent<WorldSprite>()) found.push_back(slot);
    // With no slots among the children, the list already in place is kept.
    if (!found.empty()) NumWorld = std::move(found);
}

void Set_number_show::show(int value, ResourceImage::Digits ResourceImage::*palette) {
    // At most five digits remain, which keeps the index into mod_ within its five place values.
    value = std::clamp(value, 0, 99999);
    // Clearing comes before the palette lookup, so without pictures the old number disappears.
    clear(Num);
    clear(NumWorld);
    if (!ResourceImage::ins) return engine::Log::error("Set_number_show: no ResourceImage in the scene");
    const auto& digits = ResourceImage::ins->*palette;
    lengt_ = int(std::to_string(value).size());
    phan_du = value;
    vitri = lengt_;
    for (int i = 0; i < lengt_; ++i) {
        // For 507 the divisors are 100, 10 and 1, giving digits 5, 0 and 7.
        int divisor = mod_[vitri - 1];
        put(Num, i, digits[phan_du / divisor]);
        put(NumWorld, i, digits[phan_du / divisor]);
        phan_du %= divisor;
        --vitri;
    }
}

}  // namespace game
