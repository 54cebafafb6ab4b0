#pragma once

#include "engine/core/Signal.h"
#include "game/battle/flow/BattleAction.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class Enemies;

/// Plays a battle as a person would, through the battle's input operations
/// only: walks to the nearest enemy, attacks, jumps at flyers, uses the
/// skills and AURA when they are ready (the spin only in a crowd), calls
/// the pet as soon as it is ready, walks to the start box
/// between turns and taps OK on the battle's notices. Called once a frame.
/// Its taps are pointer events at the centre of what it taps, which the
/// interface's hit-testing routes as a person's finger: a covered or
/// missing button is never pressed.
class BattleBot {
  public:
    void act(GameManager& battle);
    /// Only the taps a player makes outside the fight: OK on the battle's
    /// notices and on through the tutorial overlay, each after a moment's
    /// reading. True while a notice or the overlay shows, so the fight gets
    /// no input this frame.
    bool tapThrough(GameManager& battle);
    /// A hero who never fights: the taps of tapThrough, and a walk into
    /// the start box, since a turn only starts when the hero touches it.
    void standBy(GameManager& battle);

    /// Raised with each battle operation the bot calls, before it is called.
    engine::Signal<BattleAction> acted;

    /// Reach of the hero's punches, world units: closer enemies are attacked.
    static constexpr float reach = 1.6f;
    /// Half the width of the spin's box: enemies this close are caught by it.
    static constexpr float spinReach = 1.8f;
    /// The spin hits each enemy once in its 3.6 s, while the hero cannot
    /// punch: it pays among a crowd of this many, never against one.
    static constexpr int spinCrowd = 4;

  private:
    /// Walks into the start box when it shows, else stands.
    void waitForTurn(GameManager& battle);
    void walkTo(GameManager& battle, float x);
    void fight(GameManager& battle, const Enemies& target);
    void useSkills(GameManager& battle);
    /// Living enemies within `reach` of the hero.
    static int enemiesNear(const GameManager& battle, float reach);
    /// Calls the battle's operation and tells `acted`.
    void perform(GameManager& battle, BattleAction action);
    /// A tap at the centre of `widget`, for the next frame.
    static void tap(GameManager& battle, const engine::GameObject& widget);

    int frame_ = 0;
    bool attackHeld_ = false;
};

}  // namespace game
