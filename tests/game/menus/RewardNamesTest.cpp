// What a reward tile says under its picture: the amount and the name the
// designer's item table gives each kind paid by its type alone.

#include <gtest/gtest.h>

#include "game/common/SlotItem.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

using game::Common::ItemTypeUI;

class RewardNamesTest : public GameFixture {};

TEST_F(RewardNamesTest, GoldRubiesSkipsAndEnergyAreNamedAsTheItemTableNamesThem) {
    struct Case {
        ItemTypeUI type;
        const char* code;
        int number;
    };
    // Energy is paid by video gifts and the shop's stamina; its tile showed
    // a picture and an amount with no name.
    const Case cases[] = {{ItemTypeUI::GOLD, "GOLD", 1000},
                          {ItemTypeUI::RUBY, "RUBY", 5},
                          {ItemTypeUI::SKIP, "SKIP", 2},
                          {ItemTypeUI::ENERGY, "ENERGY", 10}};
    for (const Case& c : cases) {
        game::Common::SlotItem slot;
        slot.Init({c.code, c.type, c.number}, *data().shopItemDefine);
        EXPECT_EQ(slot.name, designerEntry("items/ItemDefine.json", "items", c.code).at("name")) << c.code;
        EXPECT_EQ(slot.amount, "x" + std::to_string(c.number)) << c.code;
    }
}

}  // namespace
