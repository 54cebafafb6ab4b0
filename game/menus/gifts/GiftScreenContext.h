#pragma once

namespace game {

class GiftClaims;
class OutOfSlotItem;
class PlayerDefine;
struct CounterEvents;
struct GameServices;

/// What the gift and mission screens are built with: the claims (and,
/// through them, the models they show), the VIP thresholds and the
/// rewarded videos, and the events their red dots follow.
struct GiftScreenContext {
    GiftClaims& claims;
    const PlayerDefine& playerDefine;
    GameServices& services;
    /// The currency and stat events the screens' dots follow.
    CounterEvents& counters;
};

}  // namespace game
