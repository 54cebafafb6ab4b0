#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "game/chests/ChestType.h"
#include "game/chests/FreeKeyCountdown.h"

namespace engine {
class Text;
}

namespace game {

/// The free-key countdowns of the chest screen: one routine per kind 0..2
/// that writes "Free after: mm:ss" each second and grants the kind's free
/// key at 0. The routines count while the screen is open; the stored start
/// moments carry the time across closings and restarts.
class ChestCountDown : public engine::Component {
  public:
    explicit ChestCountDown(Inventory& inventory) : countdown_(inventory) {}

    std::array<engine::Text*, Chests::freeKinds> countDowns{};  // the labels, not owned
    std::array<bool, Chests::freeKinds> counting{};
    /// Run when a countdown grants its key: the screen and the dots refresh.
    std::function<void()> onGranted;

    /// Grants the free keys that are due and starts the countdowns missing
    /// for kinds that take part; stops those of kinds that no longer do.
    void checkTime();

  protected:
    void onEnable() override { checkTime(); }
    void onDisable() override;

  private:
    engine::Routine countDownCor(ChestType type, int start);
    void stop(int kind);

    FreeKeyCountdown countdown_;
    std::array<int, Chests::freeKinds> routines_{};
};

}  // namespace game
