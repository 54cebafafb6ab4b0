#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/effects/ResourceImage.h"

namespace engine {
class Image;
}

namespace game {

class WorldSprite;

/// A number drawn with digit sprites, most significant digit in slot 0;
/// slots past the last digit are cleared and hidden. Values above 99999
/// show as 99999; negative values (never passed by the game) show as 0.
/// Draws nothing while the scene has no ResourceImage. Its slots are
/// widgets on a canvas (`Num`) or sprites standing in the battle field
/// (`NumWorld`, the floating numbers); a copy made from a template finds
/// its own world slots on its children.
class Set_number_show : public engine::Cloneable<Set_number_show> {
  public:
    std::vector<engine::Image*> Num;     // slots, most significant first
    std::vector<WorldSprite*> NumWorld;  // slots in the world, most significant first
    std::array<int, 5> mod_;             // place values 1 .. 10000
    int lengt_ = 0;                      // digits of the value shown
    int phan_du = 0;                     // what is still to draw
    int vitri = 0;                       // place index

    Set_number_show() : mod_{1, 10, 100, 1000, 10000} {}

    void set_num(int value);
    void set_numRed(int value);
    void set_numGreen(int value);
    void set_numGold(int value);
    void set_numPink(int value);

  protected:
    void onCreate() override;

  private:
    void show(int value, ResourceImage::Digits ResourceImage::*palette);
};

}  // namespace game
