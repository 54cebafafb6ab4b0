/*
 * Builds and animates a floating number. The display on the same object picks the digits, and this
 * component moves and fades the slots. Updates run only between a show and the end of its
 * lifetime.
 */
#include "game/effects/NumberRise.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/effects/Set_number_show.h"
#include "game/effects/WorldSprite.h"

namespace game {

NumberRise& NumberRise::create(engine::GameObject& parent, const std::string& name, float height) {
    auto& object = parent.createChild(name);
    auto& digits = object.addComponent<Set_number_show>();
    for (int i = 0; i < 5; ++i) {
        auto& slot = object.createChild("digit").addComponent<WorldSprite>();
        // A digit is slightly narrower than the step between digits: at height 0.5 it is 0.32 wide
        // and the step is 0.33.
        slot.size = {height * 0.64f, height};
        slot.setEnabled(false);
        digits.NumWorld.push_back(&slot);
    }
    auto& rise = object.addComponent<NumberRise>();
    rise.advance = height * 0.66f;
    return rise;
}

void NumberRise::onCreate() {
    digits_ = gameObject().getComponent<Set_number_show>();
    setUpdating(false);  // only while a number floats
}

void NumberRise::show(int value, Palette palette) {
    if (!digits_) return;
    (digits_->*palette)(value);
    age_ = 0;
    showing_ = true;
    // Resets position and alpha at once, as the slots still hold the last faded state. The palette
    // call must come first because it sets the digit count used for centring.
    place(0, 1);
    setUpdating(true);
}

void NumberRise::onUpdate(float dt) {
    age_ += dt;
    if (age_ < lifetime) {
        place(riseSpeed * age_, 1 - age_ / lifetime);
        return;
    }
    showing_ = false;
    for (auto* slot : digits_->NumWorld)
        if (slot) slot->setEnabled(false);
    setUpdating(false);  // until the next show
}

// The shown digits centred on the object, `rise` above it.
void NumberRise::place(float rise, float alpha) {
    const auto& slots = digits_->NumWorld;
    // Three digits with advance 0.33 stand at -0.33, 0 and 0.33.
    const float first = -advance * static_cast<float>(std::max(digits_->lengt_ - 1, 0)) / 2;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->transform().position = {first + advance * static_cast<float>(i), rise, 0};
        slots[i]->tint.a = static_cast<uint8_t>(255 * std::clamp(alpha, 0.f, 1.f));
    }
}

}  // namespace game
