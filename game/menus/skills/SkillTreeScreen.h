#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SkillTreeManager;
class SkillUpgrade;

/// Builds the skill tree screen under `canvasRoot` as "SkillTree",
/// inactive: the header with the gold and ruby counters and the library
/// button, the tree in its scroll view, the detail area, the skill-line
/// warning, the not-enough panels and the character library. Its buttons
/// buy levels through `upgrade`.
SkillTreeManager& buildSkillTree(engine::GameObject& canvasRoot, SkillUpgrade& upgrade);
/// Makes the main menu's Skills button open `tree`, with the skill
/// notifier's dot in its corner counting what `upgrade` can buy.
void connectSkillsButton(engine::GameObject& skillsButton, SkillTreeManager& tree,
                         const SkillUpgrade& upgrade);

}  // namespace game
