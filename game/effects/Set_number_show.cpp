/*
 * Shows a number by handing digit sprites to image slots. The setters differ only in the palette
 * they name through a member pointer; show clamps the value, blanks the slots and then splits off
 * digits from the highest place down.
 */
#include "game/effects/Set_number_show.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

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

void Set_number_show::show(int value, ResourceImage::Digits ResourceImage::*palette) {
    value = std::clamp(value, 0, 99999);
    for (auto* slot : Num) {
        if (!slot) continue;
        slot->sprite = nullptr;
        slot->setEnabled(false);  // an empty slot would draw as a plain box
    }
    // The slots are already blank here, so no old number stays visible.
    if (!ResourceImage::ins) return engine::Log::error("Set_number_show: no ResourceImage in the scene");
    const auto& digits = ResourceImage::ins->*palette;
    lengt_ = int(std::to_string(value).size());
    phan_du = value;
    vitri = lengt_;
    for (int i = 0; i < lengt_; ++i) {
        // For 407 the divisors are 100, 10 and 1: 407 / 100 = 4 leaves 7, 7 / 10 = 0 leaves 7, 7 /
        // 1 = 7. The clamp to five digits keeps the index inside mod_.
        int divisor = mod_[vitri - 1];
        if (size_t(i) < Num.size() && Num[i]) {
            Num[i]->sprite = digits[phan_du / divisor];
            Num[i]->setEnabled(true);
        }
        phan_du %= divisor;
        --vitri;
    }
}

}  // namespace game
