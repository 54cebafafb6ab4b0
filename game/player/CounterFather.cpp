/*
 * Keeps one cached hub pointer, filled by the first hub created or by a scene search, and cleared
 * only when that same hub is destroyed, so another hub's end leaves it alone.
 */
#include "game/player/CounterFather.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/data/Runtime.h"
#include "game/data/SessionValue.h"

namespace game {

CounterFather* CounterFather::Instance() {
    if (!cached && Runtime::installed()) cached = Runtime::engine().scenes().findComponent<CounterFather>();
    return cached;
}

CounterEvents& CounterFather::events() {
    return SessionValue<CounterEvents>::get();
}

void CounterFather::onCreate() {
    if (!cached) cached = this;
}

void CounterFather::onDestroy() {
    if (cached == this) cached = nullptr;
}

}  // namespace game
