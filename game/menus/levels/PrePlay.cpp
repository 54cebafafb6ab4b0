#include "game/menus/levels/PrePlay.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/art/ItemIcon.h"
#include "game/art/StarTimes.h"
#include "game/battle/GameConfig.h"
#include "game/battle/result/GameResult.h"
#include "game/data/GameAssets.h"
#include "game/data/LevelData.h"
#include "game/data/MenuSelection.h"
#include "game/economy/BattleOutcome.h"
#include "game/economy/Economy.h"
#include "game/items/GetScrollItemById.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/menus/levels/SkipEstimate.h"
#include "game/menus/shell/LevelUpPopup.h"
#include "game/player/HighScore.h"
#include "game/player/PlayerData.h"
#include "game/services/GameServices.h"
#include "game/skills/SkillData.h"

namespace game {
namespace {

void show(engine::GameObject* object, bool visible) {
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

template <class Widget>
void showSlot(const std::vector<Widget*>& slots, size_t i, bool visible) {
    if (i < slots.size() && slots[i]) show(&slots[i]->gameObject(), visible);
}

/// The scroll code of a level's scroll id; empty for an unknown id.
std::string scrollCode(int id) {
    const auto& table = GetScrollItemById::getInstance();
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

/// Material ids of the three material arrays, each once, in order of first appearance.
std::vector<int> materialIds(const LevelData& level) {
    std::vector<int> ids;
    std::set<int> seen;
    for (const auto* turn : {&level.materialTurn1, &level.materialTurn2, &level.materialTurn3})
        for (size_t i = 0; i + 1 < turn->size(); i += 2)
            if (seen.insert((*turn)[i]).second) ids.push_back((*turn)[i]);
    return ids;
}

}  // namespace

void PrePlay::onEnable() {
    init();
    // The bonus is cleared each time the map opens; the offer comes back with it.
    show(watchVideoBtn, !context_.selection.watchedVideoAddStat);
    for (size_t i = 0; i < modeTitles.size(); ++i)
        show(modeTitles[i], static_cast<int>(i) == context_.selection.difficult);
}

void PrePlay::init() {
    const std::string levelName =
        LevelData::levelName(context_.selection.selectedMap, context_.selection.selectedlevel);
    const LevelData* found = context_.assets.level(LevelData::assetPath(levelName));
    if (!found) return;  // the sheet keeps what it showed
    levelData = found;

    showSkipState();
    fillDrops();
    if (goldBonus) goldBonus->text = std::to_string(levelData->gold);
    if (expBonus) expBonus->text = std::to_string(levelData->exp);
    if (name) name->text = levelName;
    if (des) des->text = levelData->description;
    if (starTimes) starTimes->text = StarTimes::bothLimitsText();
    if (record)
        record->text =
            StarTimes::recordText(context_.records.getRecord(levelName, context_.selection.difficult),
                                  context_.selection.difficult);
}

bool PrePlay::canSkip() const {
    if (!levelData) return false;
    const std::string levelName =
        LevelData::levelName(context_.selection.selectedMap, context_.selection.selectedlevel);
    const auto record = context_.records.getRecord(levelName, context_.selection.difficult);
    return record && record->numStar >= 1;
}

void PrePlay::showSkipState() {
    // The button stays pressable while locked, so a press can say why.
    const bool open = canSkip();
    if (skipButton) skipButton->colors.normal = open ? skipOpenTint : skipLockedTint;
    if (skipCaption) skipCaption->color = open ? skipOpenCaption : skipLockedCaption;
}

void PrePlay::fillDrops() {
    const auto& items = context_.items;
    // Slots past the level's drops are hidden, so a level with fewer drops
    // than the sheet has slots shows no stale icons.
    for (size_t i = 0; i < std::max(scrollIcons.size(), levelData->scroll.size()); ++i) {
        const ScrollItem* scroll =
            i < levelData->scroll.size() ? items.getScrollByCode(scrollCode(levelData->scroll[i])) : nullptr;
        showSlot(scrollIcons, i, scroll);
        showSlot(scrollNames, i, scroll);
        if (!scroll) continue;
        if (i < scrollIcons.size()) scrollIcons[i]->sprite = scrollIcon(scroll->color);
        const MainItem* product = items.getMainByCode(scroll->codeProduct);
        if (i < scrollNames.size()) scrollNames[i]->text = product ? product->name : scroll->name;
    }
    const auto ids = materialIds(*levelData);
    for (size_t k = 0; k < std::max(materialIcons.size(), ids.size()); ++k) {
        const bool known =
            k < ids.size() && ids[k] >= 1 && ids[k] <= static_cast<int>(items.resourceItem.size());
        showSlot(materialIcons, k, known);
        showSlot(materialNames, k, known);
        if (!known) continue;
        if (k < materialIcons.size()) materialIcons[k]->sprite = materialIcon(ids[k]);
        if (k < materialNames.size()) materialNames[k]->text = items.resourceItem[ids[k] - 1].name;
    }
}

bool PrePlay::selectionExists() const {
    const std::string name =
        LevelData::levelName(context_.selection.selectedMap, context_.selection.selectedlevel);
    return context_.assets.level(LevelData::assetPath(name)) != nullptr;
}

void PrePlay::play() {
    // Checked before anything is paid: a battle without its level would
    // take the energy and never start.
    if (!selectionExists()) {
        lastResult = Result::NoLevel;
        return;
    }
    startPlay(playPath_.play());
}

void PrePlay::onIgnore() {
    show(outSlotItems, false);
    if (checkSlotFrom == "PLAY") {
        startPlay(playPath_.onIgnore());
    } else if (checkSlotFrom == "SKIP") {
        onSkipClick(false);
    }
}

void PrePlay::startPlay(PlayPath::Outcome outcome) {
    switch (outcome) {
        case PlayPath::Outcome::OutOfSlots:
            checkSlotFrom = "PLAY";
            show(outSlotItems, true);
            lastResult = Result::OutOfSlots;
            break;
        case PlayPath::Outcome::NotEnoughEnergy:
            show(notEnoughtStamina, true);
            lastResult = Result::NotEnoughEnergy;
            break;
        case PlayPath::Outcome::Started:
            show(canvasLoading, true);
            lastResult = Result::Loading;
            break;
    }
}

void PrePlay::onSkipClick(bool checkSlot) {
    if (!canSkip()) {
        // Without a won record the result popup would have no time or stars
        // to show, and a ticket would buy an unplayed level.
        show(skipLocked, true);
        lastResult = Result::SkipLocked;
        return;
    }
    if (checkSlot && context_.inventory.getFreeSlotResource() < PlayPath::freeSlotsNeeded) {
        checkSlotFrom = "SKIP";
        show(outSlotItems, true);
        lastResult = Result::OutOfSlots;
        return;
    }
    if (context_.player.skip <= 0) {
        show(notEnoughtSkip, true);
        lastResult = Result::NotEnoughSkip;
        return;
    }
    context_.player.addSkip(-1);
    context_.services.levelUp.cacheOldLevel = context_.player.level;
    context_.config.addExpDropBase = context_.skills.getEffectASkill("ADD-EXP");
    payEstimate();
}

BattleOutcome PrePlay::skipOutcome() {
    auto& random = engine().random();
    const auto estimate = SkipEstimate::estimate(*levelData, context_.enemies, context_.config, random);
    const MenuSelection& selection = context_.selection;
    BattleOutcome outcome;
    outcome.fought = false;
    outcome.levelName = LevelData::levelName(selection.selectedMap, selection.selectedlevel);
    outcome.difficulty = selection.difficult;
    outcome.gold = estimate.gold;
    outcome.exp = estimate.exp;
    outcome.rubies = estimate.ruby;
    // A skip yields every material the level lists, in full.
    for (const auto* turn : {&levelData->materialTurn1, &levelData->materialTurn2, &levelData->materialTurn3})
        for (size_t i = 0; i + 1 < turn->size(); i += 2)
            if ((*turn)[i] >= 1 && (*turn)[i] <= static_cast<int>(outcome.materials.size()))
                outcome.materials[static_cast<size_t>((*turn)[i] - 1)] += (*turn)[i + 1];
    if (!levelData->scroll.empty()) {
        const int pick = random.range(0, static_cast<int>(levelData->scroll.size()));
        const std::string code = scrollCode(levelData->scroll[static_cast<size_t>(pick)]);
        if (!code.empty()) outcome.scrolls.push_back(code);
    }
    // Graded as the record it skips: its time, its stars and their bonus.
    const auto record = context_.records.getRecord(outcome.levelName, outcome.difficulty);
    outcome.grade(BattleResult::Victory, record ? record->time : 0);
    return outcome;
}

void PrePlay::payEstimate() {
    const BattleOutcome outcome = skipOutcome();
    context_.economy.applyBattle(outcome);
    lastResult = Result::Skipped;
    if (gameResult) gameResult->show(outcome);
    // The sheet's work is done: closing the result shows the map again.
    gameObject().setActive(false);
}

void PrePlay::watchVideo() {
    // The answer comes when the video ends, in a later frame; none comes
    // when no video could be shown (none loaded yet, no network).
    const bool showing =
        context_.services.ads.ShowRewardVideo([this, sheet = engine::Handle<PrePlay>(this)](bool watched) {
            if (watched) context_.selection.watchedVideoAddStat = true;
            if (!sheet) return;  // the sheet went with its scene
            show(watched ? watchVideoBtn : vidNotReady, !watched);
        });
    if (!showing) show(vidNotReady, true);
}

}  // namespace game
