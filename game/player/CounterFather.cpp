#include "game/player/CounterFather.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/data/Runtime.h"

namespace game {

CounterFather* CounterFather::Instance() {
    if (!cached && Runtime::installed()) cached = Runtime::engine().scenes().findComponent<CounterFather>();
    return cached;
}

void CounterFather::resetClassValues() {
    for (auto* event : {&onChangeGold, &onChangeRuby, &onChangeEnergy, &onChangeSkip, &onChangePlayerStat,
                        &onChangePlayerName})
        event->clear();
    cached = nullptr;
}

void CounterFather::onCreate() {
    if (!cached) cached = this;
}

void CounterFather::onDestroy() {
    if (cached == this) cached = nullptr;
}

}  // namespace game
