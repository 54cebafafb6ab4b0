#pragma once

namespace game {

/// The choices carried from the menu into the battle and back, and the
/// one-shot requests the battle result leaves for the menu. Never stored:
/// they last as long as the game session.
struct MenuSelection {
    int selectedMap = 0;
    int selectedlevel = 0;
    int difficult = 0;
    /// The pre-play's video bonus was watched for the coming battle.
    bool watchedVideoAddStat = false;
    /// The menu opens the equipment upgrade when it arrives (and clears it).
    bool showUpgradeItem = false;
    /// The menu opens the skill tree when it arrives (and clears it).
    bool showUpgradeSkill = false;
};

}  // namespace game
