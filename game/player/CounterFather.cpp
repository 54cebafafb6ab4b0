/*
 * Finds the scene's counter component on demand and caches it, while the events belong to the
 * current session.
 */
#include "game/player/CounterFather.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/data/Runtime.h"
#include "game/session/GameSession.h"

namespace game {

CounterFather* CounterFather::Instance() {
    if (!cached && Runtime::installed()) cached = Runtime::engine().scenes().findComponent<CounterFather>();
    return cached;
}

CounterEvents& CounterFather::events() {
    return GameSession::current().counters;
}

void CounterFather::onCreate() {
    if (!cached) cached = this;
}

void CounterFather::onDestroy() {
    // Destroying a component that is not the cached one leaves the cache intact.
    if (cached == this) cached = nullptr;
}

}  // namespace game
