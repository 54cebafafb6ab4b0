#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A live readout of the player record, chosen by its object's name:
/// "Gold", "Ruby", "Skip", "Energy", "hp", "atk", "def", "nameinbg",
/// "ExpSlider" (an image fill) and "Exp". Any other name shows nothing.
/// Follows CounterFather's events while enabled and shows the current
/// value each time it is enabled.
class Counter : public engine::Component {
  public:
    engine::Text* text = nullptr;     // taken from the object when created
    engine::Image* slider = nullptr;  // taken from the object when created

    void onChangeGold();
    void onChangeRuby();
    void onChangeEnergy();
    void onChangeSkip();
    void onChangePlayerStat();
    void onChangePlayerName();

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void write(const std::string& value);
    bool named(const char* name) const;
    std::vector<engine::Connection> listeners_;  // to the six CounterFather events while enabled
};

}  // namespace game
