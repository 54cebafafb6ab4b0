#pragma once

namespace game {

/// Flags shared by the hero, its animation driver and the battle flow's
/// input handlers (one hero per battle scene).
struct HeroFlags {
    /// No action animation runs; actions may start.
    bool heroCanAttack = false;
    /// The last action animation has ended; movement may run.
    bool animationDone = true;
    /// A move button is held.
    bool btnMoveClick = false;
    /// The attack button is held: every "done" repeats the attack.
    bool is_loopCombo = false;
    /// A jump is in the air.
    bool jumping = false;
    /// The long spin skill is running.
    bool is_longRotation = false;
    /// The jump button is held: every "done" jumps again.
    bool jumpLoop = false;
};

}  // namespace game
