#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ShopObtain;
class SpecialSoundManager;

/// One stamina offer, paid in rubies: the energy it gives (with its bonus
/// in the bonus colour), the rubies it costs, the bonus banner, and the
/// not-enough-ruby panel a refused purchase opens.
class RubySlot : public engine::Component {
  public:
    RubySlot(ShopObtain& obtain, int offerId, SpecialSoundManager& sound)
        : id(offerId), obtain_(obtain), sound_(sound) {}

    /// The offer's index in the catalogue's stamina offers.
    const int id;

    engine::Text* amount = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* bonusBanner = nullptr;
    engine::Text* bonusText = nullptr;
    engine::GameObject* notEnoughRuby = nullptr;
    /// The code of the last refused purchase, empty after one that went through.
    std::string refusal;

    void init();
    void onClickBuy();

  private:
    ShopObtain& obtain_;
    SpecialSoundManager& sound_;
};

}  // namespace game
