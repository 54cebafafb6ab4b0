#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace game {

class Enemies;
struct EnemyTemplate;

/// How one of a species' extra boxes hurts the hero when it touches.
enum class SpeciesBoxRole {
    Strike,  // the enemy's attack
    Heavy,   // the enemy's attack and a knock-back from the box
    Rush,    // a third of the attack and a knock-back (the shield rush)
};

/// An extra box a species' attacks switch, by its child name.
struct SpeciesBox {
    std::string name;
    SpeciesBoxRole role = SpeciesBoxRole::Strike;
};

/// A sound of a species: the field named in the template file and where the
/// clip goes on a built enemy.
struct SpeciesSound {
    std::string field;
    std::function<void(Enemies&, engine::ClipPtr)> set;
};

/// What a species brings to a kind's template: the component that fights
/// for it, how many of the skill clips ("skill", "skill2", "skill3") its
/// attacks play, the boxes they switch, its sounds and any further parts.
struct Species {
    std::string name;
    std::function<Enemies&(engine::GameObject&)> add;
    int skillClips = 0;
    std::vector<SpeciesBox> boxes;
    std::vector<SpeciesSound> sounds;
    /// Builds parts beyond the boxes (the husk's shard); may be empty.
    std::function<void(engine::GameObject&, const EnemyTemplate&)> build;

    const SpeciesBox* findBox(const std::string& box) const;
    const SpeciesSound* findSound(const std::string& field) const;
};

/// The species a template file may name in its "species" field.
namespace SpeciesTable {

/// The species called `name`, or null.
const Species* find(const std::string& name);
/// Every species name, in table order.
std::vector<std::string> names();

}  // namespace SpeciesTable
}  // namespace game
