#pragma once

namespace game {

class GameManager;
class Enemies;

/// Plays a battle as a person would, through the battle's input operations
/// only: walks to the nearest enemy, attacks, jumps at flyers, uses the
/// skills, AURA and the pet when they are ready, walks to the start box
/// between turns and taps OK on the battle's notices. Called once a frame.
class BattleBot {
public:
    void act(GameManager& battle);
    /// Only the taps a player makes outside the fight: OK on the battle's
    /// notices and on through the tutorial overlay. True when it tapped or
    /// waits for the overlay, so the fight gets no input this frame.
    bool tapThrough(GameManager& battle);
    /// A hero who never fights: the taps of tapThrough, and a walk into
    /// the start box, since a turn only starts when the hero touches it.
    void standBy(GameManager& battle);

    /// Reach of the hero's punches, world units: closer enemies are attacked.
    static constexpr float reach = 1.6f;

private:
    /// Walks into the start box when it shows, else stands.
    void waitForTurn(GameManager& battle);
    void walkTo(GameManager& battle, float x);
    void fight(GameManager& battle, const Enemies& target);
    void useSkills(GameManager& battle);

    int frame_ = 0;
    bool attackHeld_ = false;
};

}  // namespace game
