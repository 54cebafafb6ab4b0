// What an equipment upgrade costs and gives, checked against the rarity's
// upgrade table: every step's gold or ruby price (and nothing of the other
// currency), its success chance, the level reached, the stats of a worn
// piece, and the save.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/data/GameError.h"
#include "game/data/Runtime.h"
#include "game/economy/ItemUpgrade.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/items/MainItemInven.h"
#include "game/player/PlayerData.h"
#include "game/session/GameSession.h"
#include "tests/game/DesignerData.h"
#include "tests/game/GameFixture.h"

namespace {

class UpgradeRulesTest : public GameFixture {
  protected:
    game::Inventory& inv() { return *data().inventory; }
    static game::ItemUpgrade& upgrade() { return game::GameSession::current().itemUpgrade(); }
    game::PlayerData& player() { return *data().playerData; }
    /// The first piece of `rarity` the catalogue lists, picked up now.
    game::MainItemInven& pieceOf(int rarity) {
        const auto catalogue = designerData("items/MainItemsDefine.json");
        for (const auto& entry : catalogue.at("mainItem"))
            if (entry.at("color") == rarity) {
                inv().pickUpAItem(game::ItemFactory::makeAMainItem(entry.at("code").get<std::string>()));
                return inv().mainItems.back();
            }
        throw std::runtime_error("no piece of rarity " + std::to_string(rarity));
    }
    /// The code an attempt refuses with, or empty.
    static std::string refusal(game::MainItemInven& piece, bool withGold) {
        try {
            withGold ? upgrade().upgradeGold(piece) : upgrade().upgradeRuby(piece);
        } catch (const game::GameError& e) {
            return e.code();
        }
        return "";
    }
    /// One attempt; true when it raised the level.
    static bool attempt(game::MainItemInven& piece, bool withGold) {
        const int level = piece.level;
        const std::string code = refusal(piece, withGold);
        EXPECT_TRUE(code.empty() || code == "FAIL") << code;
        return piece.level > level;
    }
};

TEST_F(UpgradeRulesTest, EveryStepPaysItsTablePriceAndSucceedsAtItsTableChance) {
    const auto tables = designerData("items/NItemDefine.json").at("costToUpgrade");
    uint64_t seed = 0;
    for (int rarity = 0; rarity < static_cast<int>(tables.size()); ++rarity) {
        game::MainItemInven& piece = pieceOf(rarity);
        const auto& table = tables.at(rarity);
        for (int level = 0; level < 10; ++level)
            for (const bool withGold : {true, false}) {
                SCOPED_TRACE(piece.code + " +" + std::to_string(level) + (withGold ? " gold" : " ruby"));
                const int gold = table.at("gold").at(level);
                const int ruby = table.at("ruby").at(level);
                const int percent = table.at("percent").at(level);
                piece.level = level;
                player().gold = withGold && gold >= 0 ? gold + 5 : 100000;
                player().ruby = withGold ? 100000 : ruby + 5;
                // The attempt draws r in 0..100 and succeeds when r <= the
                // table's percentage: a twin source tells the draw.
                game::GameRandom::get().seed(++seed);
                const bool succeeds = percent >= engine::Random(seed).rangeInclusive(0, 100);

                if (withGold && gold < 0) {
                    // This step is not sold for gold: refused, nothing paid.
                    EXPECT_EQ(refusal(piece, withGold), "NOT_ENOUGHT_GOLD");
                    EXPECT_EQ(piece.level, level);
                    EXPECT_EQ(player().gold, 100000);
                    continue;
                }
                EXPECT_EQ(attempt(piece, withGold), succeeds);
                EXPECT_EQ(player().gold, withGold ? 5 : 100000);
                EXPECT_EQ(player().ruby, withGold ? 100000 : 5);
            }
    }
}

TEST_F(UpgradeRulesTest, TheLevelReachedRaisesAWornPiecesStatAndIsSaved) {
    // The worn starter armour; its first option's per-level increment is
    // the stat it raises with each level.
    game::MainItemInven& armor = *inv().getMainItemByKey("ARMOR-KAIRO-WHITE|1");
    const auto option =
        designerEntry("items/MainItemsDefine.json", "mainItem", armor.code).at("optionItem").at(0);
    ASSERT_EQ(option.at("increTarget"), 0);  // defence, added
    ASSERT_EQ(option.at("type"), 0);
    const auto step = [&](int level) {
        return static_cast<int>(option.at("value").get<float>() +
                                option.at("increaPerlevel").get<float>() * level);
    };
    player().gold = player().ruby = 1000000;
    int reached = 0;
    const int def = player().def;
    for (uint64_t seed = 1; reached < 3; ++seed) {
        game::GameRandom::get().seed(seed);
        if (attempt(armor, seed % 2 == 0)) ++reached;
        EXPECT_EQ(armor.level, reached);
        EXPECT_EQ(player().def, def - step(0) + step(reached)) << "at +" << reached;
    }
    restart();
    EXPECT_EQ(inv().getMainItemByKey("ARMOR-KAIRO-WHITE|1")->level, 3);
    EXPECT_EQ(player().def, def - step(0) + step(3));
}

}  // namespace
