#pragma once

#include "game/chests/ChestType.h"

namespace game {

class Inventory;

/// The rule that gives back the free key of the silver, golden and diamond
/// chests. Each kind's countdown starts at a moment stored under its
/// countdown key and lasts Chests::countDownSec; the seconds are measured
/// on the wall clock, so time away from the game counts.
class FreeKeyCountdown {
  public:
    /// What a check found for one kind.
    struct State {
        enum class Phase {
            Idle,      // not counting: keys of the kind are held, or its free key already waits
            Counting,  // `remaining` seconds to go (0 .. the kind's duration)
            Granted,   // the free key was due and is now waiting
        };
        Phase phase = Phase::Idle;
        int remaining = 0;
    };

    explicit FreeKeyCountdown(Inventory& inventory) : inventory_(inventory) {}

    /// Whether the kind's countdown runs: no key of the kind is held and no
    /// free key of it waits (a waiting key needs no countdown). The stored
    /// moment is kept while keys are held, so the time counts once they
    /// run out. The legendary kind never counts.
    bool takesPart(ChestType type) const;

    /// Examines one kind: a first look stores now; a moment ahead of now
    /// (the clock was set back) starts the period again from now, so a
    /// clock set back never gives a key early nor counts below 0; a period
    /// past its duration grants the free key (saving the inventory).
    State check(ChestType type);

    /// A finished countdown: the kind's free key waits (saved).
    void grant(ChestType type);
    /// The free key was used: the next countdown of the kind starts now.
    static void restart(ChestType type);

  private:
    Inventory& inventory_;
};

}  // namespace game
