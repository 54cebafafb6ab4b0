#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Enemies;

/// Plays an enemy's skeletal clips and turns their events into state
/// changes: "done" back to idle, "box_enable"/"box_disable" the attack box,
/// "control" a new decision, "skill_enable"/"skill_disable" the skill box.
///
/// Sits on the enemy's art object (a child of the enemy root) beside its
/// SkeletonAnimation. `parrent`, `boxFake` and `boxFakeSkill` are bound
/// again when an instance is created (the root's Enemies, the children
/// named boxName and skillBoxName), so template clones point into their
/// own copy.
class EnemiesAnimationArmature : public engine::Cloneable<EnemiesAnimationArmature> {
  public:
    static constexpr const char* boxName = "BoxAtt";
    static constexpr const char* skillBoxName = "BoxSkill";

    static constexpr const char* eventDone = "done";
    static constexpr const char* eventBoxEnable = "box_enable";
    static constexpr const char* eventBoxDisable = "box_disable";
    /// Declared with the others; no clip handler reacts to it.
    static constexpr const char* eventStart = "start";
    static constexpr const char* eventControl = "control";
    static constexpr const char* eventSkillEnable = "skill_enable";
    static constexpr const char* eventSkillDisable = "skill_disable";

    // Clip names of this kind's rig.
    std::string idle = "idle", move = "walk", attack = "attack", die = "die", skill = "skill",
                skill2 = "skill2", skill3 = "skill3", hit = "hit";

    /// The attack box (carries a BoxTriggerEvent); switched by the clip events.
    engine::GameObject* boxFake = nullptr;
    /// The skill box, optional.
    engine::GameObject* boxFakeSkill = nullptr;
    Enemies* parrent = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;

    /// Sets the named clip on track 0 with the loop flag; the boxes the
    /// previous clip may have left open close.
    void playAnimation(const std::string& isName, bool isLoop);
    /// The named clip of the event stream arriving now (for tests and species).
    void onEvent(const std::string& name);

  protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
