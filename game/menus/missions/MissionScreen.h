#pragma once

#include "game/menus/gifts/GiftScreenContext.h"

namespace engine {
class GameObject;
}

namespace game {

class AchievementWrapper;
class MissionWrapper;

/// The quests screen "Missions" under the canvas root, hidden: a tab for
/// today's missions and one for the achievements, each a scrolling list.
/// The tabs and lists are made the first time it opens
/// (GameObject::buildOnFirstUse): `build` returns the root alone, and
/// Instance() holds the lists once they exist.
struct MissionScreen {
    engine::GameObject* root = nullptr;
    MissionWrapper* missions = nullptr;
    AchievementWrapper* achievements = nullptr;

    static MissionScreen build(engine::GameObject& canvas, const GiftScreenContext& context);
    /// The screen open on page `page` (0 missions, 1 achievements).
    void open(int page) const;
    /// The screen of the open menu, or nullptr outside it.
    static const MissionScreen* Instance();
};

}  // namespace game
