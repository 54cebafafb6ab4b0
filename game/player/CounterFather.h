#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace game {

/// The change-event hub the counters follow. The events are class-wide;
/// raising one calls its listeners in the order they were added. The player
/// record raises them through Instance(), so nothing is announced while no
/// loaded scene has a hub.
class CounterFather : public engine::Component {
public:
    /// The cached hub, or the first one among the loaded scenes; nullptr when none.
    static CounterFather* Instance();

    static inline engine::Signal<> onChangeGold;
    static inline engine::Signal<> onChangeRuby;
    static inline engine::Signal<> onChangeEnergy;
    static inline engine::Signal<> onChangeSkip;
    static inline engine::Signal<> onChangePlayerStat;
    static inline engine::Signal<> onChangePlayerName;

    void changeGold() const { onChangeGold(); }
    void changeRuby() const { onChangeRuby(); }
    void changeEnergy() const { onChangeEnergy(); }
    void changeSkip() const { onChangeSkip(); }
    void changePlayerStat() const { onChangePlayerStat(); }
    void changeName() const { onChangePlayerName(); }

    /// Drops every listener: a fresh run starts with none.
    static void resetClassValues();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline CounterFather* cached = nullptr;
};

}  // namespace game
