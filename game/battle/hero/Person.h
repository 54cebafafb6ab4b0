#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class ScoreEffect;

/// What every fighter of the battle has in common: the hero and each enemy.
/// A scene component on the fighter's root object. Copyable so that enemy
/// templates can be cloned (a derived class overrides clone() itself).
class Person : public engine::Component {
  public:
    ~Person() override = default;

    /// Display name (shown for bosses).
    std::string _name;
    /// Attack value.
    int damage = 0;
    /// Defence, subtracted from every incoming hit.
    int defend = 0;
    /// Current hit points.
    int HP = 0;
    /// Hero: the player's current experience; enemy: experience granted on death.
    int EXP = 0;
    /// Hero: world units per second; enemy: seconds per unit of distance.
    float speed = 0;
    int level = 0;
    bool isDie = false;
    /// Local rotation that mirrors the character's art; (0, 0, 0) is the
    /// art's own facing. Only y is used by a side view.
    engine::Vec3 vectorMoveRotion{0, 180, 0};
    /// Floating number for an ordinary hit taken (white digits). Not owned; may be null.
    ScoreEffect* hitEffect = nullptr;
    /// Floating number for a critical hit taken (red digits). Not owned; may be null.
    ScoreEffect* oneHitEffect = nullptr;
    /// Damage of the last hit taken, after defence.
    int damageHit = 0;
    /// The last 0..99 roll made by hit().
    int rdOneHit = 0;

    /// Takes a blow of `_damage` before defence.
    virtual void hit(int _damage) = 0;
    virtual void die() = 0;

  protected:
    Person() = default;
    Person(const Person&) = default;
};

}  // namespace game
