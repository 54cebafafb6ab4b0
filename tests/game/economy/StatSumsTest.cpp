// The hero's stats are sums of the level's base, the equipment's bonuses and
// the passive skills: however large the designer's numbers, a stat holds at
// the int range and never wraps negative (a hero of negative HP loses every
// battle at its first blow).
#include <gtest/gtest.h>

#include <climits>

#include "game/items/MainItemsDefine.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "tests/game/GameFixture.h"

namespace {

using StatSumsTest = GameFixture;

TEST_F(StatSumsTest, HugeBonusesAndGrowthHoldEveryStatAtTheIntRange) {
    auto& player = *data().playerData;
    // Every worn starter piece raises each stat by a million percent.
    for (auto& item : data().mainItemsDefine->mainItem) {
        item.optionItem.resize(3);
        const game::IncreaTarget targets[] = {game::IncreaTarget::HP, game::IncreaTarget::ATK,
                                              game::IncreaTarget::DEF};
        for (size_t i = 0; i < 3; ++i) {
            item.optionItem[i].type = game::TypeBonus::PERCENT;
            item.optionItem[i].increTarget = targets[i];
            item.optionItem[i].value = 1000000;
            item.optionItem[i].increaPerlevel = 0;
        }
    }
    player.reCalStat();
    EXPECT_EQ(player.hp, INT_MAX);
    EXPECT_EQ(player.atk, INT_MAX);
    EXPECT_EQ(player.def, INT_MAX);
    EXPECT_GE(player.getDamageBonus(), 0);

    // A growth a stored curve could hold: the base at the top level is held too.
    data().playerDefine->increHpPerLevel = 2147483647;
    EXPECT_EQ(data().playerDefine->getHP(game::PlayerData::maxLevel), INT_MAX);
    EXPECT_EQ(data().playerDefine->getHP(0), data().playerDefine->baseHp);
}

}  // namespace
