#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Set_number_show;

/// A floating number in the battle field: the sprite-digit display on its
/// object (Set_number_show with world slots) and its own animation. Shown,
/// the digits stand centred on the object, rise and fade out over
/// `lifetime`, then hide until the next show.
class NumberRise : public engine::Cloneable<NumberRise> {
  public:
    /// Draws a number with one of the display's palettes.
    using Palette = void (Set_number_show::*)(int);

    float riseSpeed = 1.2f;  // world units per second
    float lifetime = 0.8f;   // seconds
    float advance = 0.21f;   // world units from one digit to the next

    /// Shows `value` in `palette` (&Set_number_show::set_numGold ...) and
    /// starts the rise from the start.
    void show(int value, Palette palette);
    bool showing() const { return showing_; }
    Set_number_show* digits() const { return digits_; }

    /// A floating number `name` under `parent`: its display with five
    /// world slots of digits `height` world units high, and this animation.
    static NumberRise& create(engine::GameObject& parent, const std::string& name, float height = 0.5f);

  protected:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    void place(float rise, float alpha);

    Set_number_show* digits_ = nullptr;
    float age_ = 0;
    bool showing_ = false;
};

}  // namespace game
