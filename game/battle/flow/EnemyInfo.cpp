/*
 * Formats an enemy's name, level and stats into four lines and writes each to its text slot,
 * skipping unset slots; level 0 is shown as 1.
 */
#include "game/battle/flow/EnemyInfo.h"

#include "engine/ui/Text.h"

namespace game {

void EnemyInfo::onShow(const std::string& name, int level, int att, int def, int hp) {
    const std::array<std::string, 4> lines{name + " :lv " + std::to_string(level + 1),
                                           "Att = " + std::to_string(att), "Def = " + std::to_string(def),
                                           "HP = " + std::to_string(hp)};
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->text = lines[i];
}

}  // namespace game
