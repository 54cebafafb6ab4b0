#pragma once

#include <string>
#include <vector>

namespace game {

/// Whether a guided sequence of the menu tutorial runs; one per game session.
struct TutorialFlag {
    bool running = false;
};

/// The menu tutorial. Only the sequence kinds and the running flag live
/// here; the guided steps come with the menu screens.
class TutorialManager {
  public:
    /// A guided sequence. EVENT is never chosen.
    enum class Type {
        NONE = 0,
        START = 1,
        UPGRADE = 2,
        SKILL = 3,
        ACESSORIES = 4,
        SHOP_EVENT = 5,
        MISSION_VIDGIFT = 6,
        EVENT = 7
    };

    /// The kinds' names by value ("NONE", "START" ...), as the analytics
    /// and the console give them.
    static const std::vector<std::string>& typeNames();
    static const std::string& typeName(Type type) { return typeNames()[static_cast<size_t>(type)]; }

    /// Set while a sequence runs: key chests, crafting and skill upgrades
    /// then do nothing, so the guided presses cost nothing.
    static bool& isTutorialing();
};

}  // namespace game
