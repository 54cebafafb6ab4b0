/*
 * Throws coins in a ring: a throw takes the front coin and puts it at the back, so the one thrown
 * longest ago comes next.
 */
#include "game/battle/drops/ListCoins.h"

#include "game/battle/drops/Coin.h"
#include "game/data/Runtime.h"

namespace game {

ListCoins* ListCoins::ins = nullptr;

void ListCoins::showCoin(engine::Vec3 vec) {
    if (coins.empty()) return;
    const int n = GameRandom::get().rangeInclusive(2, 4);
    for (int i = 0; i < n; ++i) {
        Coin* coin = coins.front();
        coins.pop_front();
        coin->OnShow(vec);
        coins.push_back(coin);
    }
}

}  // namespace game
