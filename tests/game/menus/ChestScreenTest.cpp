/*
 * These tests check how keys held in the inventory decide which chest openings are offered and
 * whether the menu shows its red dots. They change the inventory directly, then refresh the chest
 * screen or reopen the menu, and read the result from the visible objects. The last step spends a
 * key through the real button, to see the dots go out.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/items/Inventory.h"
#include "game/items/ItemFactory.h"
#include "game/menus/chests/ChestManager.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class ChestScreenTest : public MenuFixture {
  protected:
    game::Inventory& inventory() { return *data().inventory; }
    void holdKeys(const std::string& code, int n) {
        inventory().pickUpAItem(game::ItemFactory::makeAAttrItem(code, n));
    }
    /// Which of the five openings of `kind` show, as "free key rubyX1 key10 ruby10" flags.
    std::string buttons(const std::string& kind) {
        const std::string row = "Canvas/Chests/Kinds/" + kind + "/";
        // Hidden buttons leave a "-" in their place, so each position in the string always means
        // the same button.
        std::string out;
        for (const char* b : {"Free", "KeyX1", "RubyX1", "KeyX10", "RubyX10"})
            out += (out.empty() ? "" : " ") + std::string(shown(row + b) ? b : "-");
        return out;
    }
};

TEST_F(ChestScreenTest, TheButtonsFollowTheKeysHeldAndTheFreeKey) {
    struct Case {
        int keys;
        bool freeKey;
        const char* shows;
    };
    // A single opening prefers a held key, then the free key, then rubies; with 9 keys the free
    // key is therefore not offered. The tenfold opening takes keys from 10 up and rubies below
    // that, and the free key has no effect on it.
    const Case cases[] = {
        {0, false, "- - RubyX1 - RubyX10"}, {0, true, "Free - - - RubyX10"},
        {1, false, "- KeyX1 - - RubyX10"},  {9, true, "- KeyX1 - - RubyX10"},
        {10, false, "- KeyX1 - KeyX10 -"},  {25, true, "- KeyX1 - KeyX10 -"},
    };
    openMenu();
    press("Canvas/Menu/Chests");
    step();
    for (const Case& c : cases) {
        // holdKeys() adds to what is held, so without this the keys of earlier cases would pile
        // up.
        inventory().attritionItems.clear();
        if (c.keys) holdKeys("GOLDEN-KEY", c.keys);
        // Index 1 is the entry that the GOLDEN row reads.
        inventory().freeKey[1] = c.freeKey ? 1 : 0;
        // The inventory was changed behind the screen's back, so the buttons have to be refreshed
        // by hand.
        game::ChestManager::Instance()->setUI();
        EXPECT_EQ(buttons("GOLDEN"), c.shows) << c.keys << " keys, free " << c.freeKey;
    }
}

TEST_F(ChestScreenTest, OneLegendaryKeyLightsBothDots) {
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/Chests/RedDot"));
    EXPECT_FALSE(shown("Canvas/Menu/Inventory/RedDot"));
    holdKeys("LEGENDARY-KEY", 1);
    openMenu();
    EXPECT_TRUE(shown("Canvas/Menu/Chests/RedDot"));
    EXPECT_TRUE(shown("Canvas/Menu/Inventory/RedDot"));
    press("Canvas/Menu/Chests");
    step();
    // Spending the only key must clear both dots in the menu already open, without another
    // openMenu().
    press("Canvas/Chests/Kinds/LEGENDARY/KeyX1");
    step();
    EXPECT_FALSE(shown("Canvas/Menu/Chests/RedDot"));
    EXPECT_FALSE(shown("Canvas/Menu/Inventory/RedDot"));
}

}  // namespace
