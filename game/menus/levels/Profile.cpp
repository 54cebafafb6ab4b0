/*
 * Turns the player's data and the stored records into the texts of the profile page. Both
 * summaries share one scan of 3 * 4 * 15 = 180 combinations, and the visitor's return value
 * decides whether it goes on.
 */
#include "game/menus/levels/Profile.h"

#include "engine/ui/Text.h"
#include "game/data/LevelData.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

// The summaries scan three difficulties, maps 1..4 and levels 1..15.
constexpr int scanMaps = 4;
constexpr int scanLevels = 15;
constexpr int scanDifficulties = 3;

/// Visits every scanned level, difficulty outermost and level innermost,
/// until `visit` returns false.
template <class Visit>
void scanRecords(Visit visit) {
    auto& scores = HighScore::getInstance();
    for (int d = 0; d < scanDifficulties; ++d)
        for (int m = 1; m <= scanMaps; ++m)
            for (int l = 1; l <= scanLevels; ++l)
                if (!visit(LevelData::levelName(m, l), scores.getRecord(LevelData::levelName(m, l), d)))
                    return;
}

// A text the page does not have is skipped.
void set(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// Later visits overwrite earlier ones, so difficulty outweighs the level: a record on 1-2 at
// difficulty 1 wins over one on 4-15 at difficulty 0.
std::string Profile::getLastedLevel() {
    std::string last = "---";
    scanRecords([&last](const std::string& name, const std::optional<HighScoreLevel>& record) {
        if (record) last = name;
        return true;
    });
    return last;
}

// A gap ends the sum: with 3 stars on 1-1 and no record on 1-2 the total is 3, whatever follows.
int Profile::getTotalStar() {
    int stars = 0;
    scanRecords([&stars](const std::string&, const std::optional<HighScoreLevel>& record) {
        if (!record) return false;
        stars += record->numStar;
        return true;
    });
    return stars;
}

void Profile::setUI() {
    // The data holder must already have the player's data when the page is enabled.
    const PlayerData& player = *DataHolder::Instance()->playerData;
    set(name_txt, player.name);
    set(firstDate_txt, player.firstDate);
    set(level_txt, "Lvl: " + std::to_string(player.level + 1));
    set(exp_txt, player.getExpString());
    set(totalKill_txt, std::to_string(player.totalKillMons));
    set(bestCombo_txt, std::to_string(player.bestCombo));
    set(hightesPassLevel_txt, getLastedLevel());
    set(totalStar_txt, std::to_string(getTotalStar()));
    set(totalLevel_txt, std::to_string(player.totalLevelPassed));
}

}  // namespace game
