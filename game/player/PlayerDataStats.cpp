// PlayerData: the derived stats, from the level's base and the equipment.
#include "engine/core/Saturate.h"
#include "game/items/MainItemInven.h"
#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/skills/SkillData.h"

namespace game {
namespace {

// The order in which the slots' bonuses apply: percentages compound over
// everything before them, so the order changes the result.
constexpr MainItemType statOrder[] = {MainItemType::ARMOR, MainItemType::AMULET, MainItemType::RING,
                                      MainItemType::PANTS, MainItemType::SHOE,   MainItemType::GLOVER};

// Held at the int range, as every stat sum: a huge bonus must not wrap a
// stat negative.
int percentOf(int v, int percent) {
    return engine::saturatingTrunc(static_cast<double>(v) * percent / 100);
}

// Walks the options of the equipped items that raise `target`: `add` gets
// each option and its amount at the item's upgrade level.
template <class Add>
void forEachBonus(const PlayerData& player, const MainItemsDefine& catalogue, IncreaTarget target, Add add) {
    for (MainItemType slot : statOrder) {
        const MainItemInven* owned = player.getItemByType(slot);
        if (!owned) continue;
        const MainItem* def = catalogue.getMainByCode(owned->code);
        if (!def) continue;
        for (const OptionItem& option : def->optionItem)
            if (option.increTarget == target) add(option.type, option.getValue(owned->level));
    }
}

}  // namespace

int PlayerData::calStat(IncreaTarget target, int base, const char* passiveSkill) const {
    int v = base;
    forEachBonus(*this, links_.items, target, [&v](TypeBonus type, int amount) {
        if (type == TypeBonus::ADD) v = engine::saturatingAdd(v, amount);
        if (type == TypeBonus::PERCENT) v = engine::saturatingAdd(v, percentOf(v, amount));
    });
    // A passive skill that is not learned has effect 0.
    return engine::saturatingAdd(v, percentOf(v, links_.skills.getEffectASkill(passiveSkill)));
}

int PlayerData::getDamageBonus() const {
    const int base = links_.curve.getATK(level);
    int bonus = 0;
    forEachBonus(*this, links_.items, IncreaTarget::ATK, [&](TypeBonus type, int amount) {
        if (type == TypeBonus::ADD) bonus = engine::saturatingAdd(bonus, amount);
        if (type == TypeBonus::PERCENT) bonus = engine::saturatingAdd(bonus, percentOf(base, amount));
    });
    return bonus;
}

}  // namespace game
