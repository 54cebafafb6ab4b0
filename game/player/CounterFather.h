#pragma once

#include "engine/core/Component.h"
#include "game/player/CounterEvents.h"

namespace game {

/// The change-event hub the counters follow. The events belong to the game
/// session (events()); raising one calls its listeners in the order they
/// were added. The player record raises them through Instance(), so nothing
/// is announced while no loaded scene has a hub.
class CounterFather : public engine::Component {
  public:
    /// The cached hub, or the first one among the loaded scenes; nullptr when none.
    static CounterFather* Instance();

    /// The running session's change events.
    static CounterEvents& events();

    void changeGold() const { events().onChangeGold(); }
    void changeRuby() const { events().onChangeRuby(); }
    void changeEnergy() const { events().onChangeEnergy(); }
    void changeSkip() const { events().onChangeSkip(); }
    void changePlayerStat() const { events().onChangePlayerStat(); }
    void changeName() const { events().onChangePlayerName(); }

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    static inline CounterFather* cached = nullptr;
};

}  // namespace game
