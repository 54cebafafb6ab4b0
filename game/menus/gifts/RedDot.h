#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/GiftClaims.h"
#include "game/menus/gifts/GiftScreenContext.h"

namespace game {

/// A red dot `name` in the top right corner of `button`, `offset` pixels in
/// from it, hidden until its notifier counts something.
engine::GameObject& redDotObject(engine::GameObject& button, const std::string& name, float offset = 6);

/// The dot with its notifier `N` (a WatchingNotifier) on `button`.
template <class N>
N& addRedDot(engine::GameObject& button, const GiftScreenContext& context, const std::string& name = "RedDot",
             float offset = 6) {
    engine::GameObject& dot = redDotObject(button, name, offset);
    return button.addComponent<N>(dot, context.claims, context.counters);
}

}  // namespace game
