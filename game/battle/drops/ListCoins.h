#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Coin;

/// The battle scene's coin set, used round-robin: a coin still lying when
/// its turn comes is thrown again and its old value is lost.
class ListCoins : public engine::Component {
  public:
    /// The coin set of the running battle scene; null outside one.
    static ListCoins* ins;

    std::deque<Coin*> coins;

    /// Throws 2 to 4 coins from `vec`.
    void showCoin(engine::Vec3 vec);

  protected:
    void onCreate() override { ins = this; }
    void onDestroy() override {
        if (ins == this) ins = nullptr;
    }
};

}  // namespace game
