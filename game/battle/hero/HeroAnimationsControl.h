#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class GameManager;
class Hero;

/// Drives the hero's skeletal animation and turns its events into the hero's
/// action state: "done" ends an action, "start" marks idle, the box events
/// switch the hit boxes. Lives on the child object that carries the art.
/// References are set by the scene builder and owned by the scene.
class HeroAnimationsControl : public engine::Component {
  public:
    // Event names carried by the hero's clips.
    static constexpr const char* eventDone = "done";
    static constexpr const char* eventStart = "start";
    static constexpr const char* eventBoxEnable = "box_enable";
    static constexpr const char* eventBoxDisable = "box_disable";
    static constexpr const char* eventInstance = "instance";  // carried by clips, no effect
    static constexpr const char* eventIsLoop = "is_loop";     // carried by clips, no effect
    static constexpr const char* eventRotationStart = "rotation_start";
    static constexpr const char* eventRotationEnd = "rotation_end";
    static constexpr const char* eventBoxLand = "box_land";
    static constexpr const char* eventCanMove = "can_move";
    static constexpr const char* eventCantMove = "cant_move";

    engine::SkeletonAnimation* state = nullptr;
    // Clip names of the hero's rig.
    std::string idle = "idle", move = "move", punch1 = "punch1", punch2 = "punch2", punch3 = "punch3",
                punchCombo = "punchCombo", skill1 = "skill1", skill2 = "skill2", skill3 = "skill3",
                skill4 = "skill4", aura = "aura", jump = "jump", hit = "hit", start = "start",
                sortRotation = "sortRotation", longRotation = "longRotation", dead = "dead";
    /// Normal attack box (tag "heroAtt").
    engine::GameObject* boxFake = nullptr;
    /// Jump landing box.
    engine::GameObject* boxLand = nullptr;
    /// Spin box (tag "tornado").
    engine::GameObject* boxRotation = nullptr;
    GameManager* _gameManager = nullptr;
    Hero* hero = nullptr;

    /// Sets `isName` on track 0 with the loop flag; ignored without a skeleton.
    void playAnimation(const std::string& isName, bool isLoop);
    /// Sets the skin "lv" + `lv`.
    void upgrade(const std::string& lv);
    /// Applies one animation event (unknown names are ignored).
    void HandleEvent(const std::string& name);

  protected:
    /// Subscribes to the skeleton's events; `state` must be set by then.
    void onStart() override;

  private:
    static void setShown(engine::GameObject* object, bool shown);
    /// The clip playing on the hero's rig is `clip`.
    bool playing(const std::string& clip) const;
    void landed();
};

}  // namespace game
