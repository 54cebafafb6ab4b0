// What a level-up takes and gives, checked against the player's curve in
// content/: each level needs the experience its row lists, and the hero's
// bare stats grow by the curve's percentages, as the save keeps them.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "game/items/MainItemType.h"
#include "game/player/PlayerData.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

class LevelUpRulesTest : public GameFixture {
  protected:
    game::PlayerData& player() { return *data().playerData; }
};

TEST_F(LevelUpRulesTest, EachLevelNeedsItsRowsExperienceAndRaisesTheBareStatsByTheCurve) {
    const auto curve = designerData("player/PlayerDefine.json");
    // Row r's fourth value is the experience that completes level r - 1.
    const auto need = [&](int level) {
        std::istringstream row(curve.at("playerStats").at(level + 1).get<std::string>());
        std::string value;
        for (int i = 0; i < 4; ++i) std::getline(row, value, ',');
        return std::stoi(value);
    };
    // The base grows by (1 + g / 100)^level, the factor taken to single
    // precision before the product; equipment and skills add nothing here.
    const auto stat = [&](const char* base, const char* growth, int level) {
        const double factor = std::pow(1 + curve.at(growth).get<double>() / 100, level);
        return static_cast<int>(static_cast<float>(factor) * curve.at(base).get<float>());
    };
    for (int slot = 0; slot < 6; ++slot) player().UnEquippItem(static_cast<game::MainItemType>(slot));

    for (int level = 0; level < 99; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        player().addExp(need(level) - 1);
        EXPECT_EQ(player().level, level) << "one short of the row";
        player().addExp(1);
        ASSERT_EQ(player().level, level + 1);
        EXPECT_EQ(player().exp, 0);
        EXPECT_EQ(player().hp, stat("baseHp", "increHpPerLevel", level + 1));
        EXPECT_EQ(player().atk, stat("baseDamage", "increDamagePerLevel", level + 1));
        EXPECT_EQ(player().def, stat("baseDef", "increDefPerLevel", level + 1));
    }
    restart();
    EXPECT_EQ(player().level, 99);
    EXPECT_EQ(player().atk, stat("baseDamage", "increDamagePerLevel", 99));
}

}  // namespace
