/*
 * Turns saved high scores into the look of the map's nodes. Chapter::setUI walks the nodes in
 * order and gives each its own record, and the node then fetches the record of the level before it
 * to decide whether it is open. Both lookups use the difficulty currently selected, so a change of
 * difficulty needs another call.
 */
#include "game/menus/levels/Chapter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/LevelData.h"
#include "game/root/DataHolder.h"

namespace game {
namespace {

void show(engine::GameObject* object, bool visible) {
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

std::optional<HighScoreLevel> record(const std::string& levelName) {
    return HighScore::getInstance().getRecord(levelName, DataHolder::selection().difficult);
}

}  // namespace

std::optional<HighScoreLevel> Chapter::previousRecord(const std::string& chapterName, int level) {
    if (level > 1) return record(chapterName + "-" + std::to_string(level - 1));
    if (chapterName == "2") return record("1-20");
    return std::nullopt;
}

void Chapter::Level::setUI(const std::optional<HighScoreLevel>& data, const engine::SpriteRef& darkSprite,
                           const engine::SpriteRef& lightSprite, int level, const std::string& chapterName) {
    // Starts from the locked look, so a repeated call leaves nothing over from another difficulty.
    for (auto* star : stars) show(star, false);
    if (prevLine) prevLine->sprite = darkSprite;
    show(textLevel, false);
    show(locked, true);
    show(selected, false);

    const auto open = [this] {
        show(textLevel, true);
        show(locked, false);
        show(selected, true);
    };
    const auto previous = previousRecord(chapterName, level);
    // A previous record with 0 stars matches neither branch and keeps the node locked.
    if (!previous) {
        if (chapterName == "1" && level == 1) open();
    } else if (previous->numStar >= 1) {
        open();
        if (prevLine) prevLine->sprite = lightSprite;
    }

    // A level already played is unlocked whatever the previous record says, and loses the marker
    // that open() may have set.
    if (data) {
        show(locked, false);
        show(textLevel, true);
        show(selected, false);
        for (int i = 0; i < data->numStar && i < static_cast<int>(stars.size()); ++i) show(stars[i], true);
    }
    // Has to come last, as it reads the lock state settled above.
    if (btn) btn->interactable = !locked || !locked->activeSelf();
}

void Chapter::setUI() {
    for (size_t i = 0; i < levels.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        levels[i].setUI(record(chapterName + "-" + std::to_string(n)), darkLineSprite, lightLineSprite, n,
                        chapterName);
    }
}

}  // namespace game
