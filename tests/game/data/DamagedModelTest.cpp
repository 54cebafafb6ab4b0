// Stored models that are well-formed but wrong: each is kept aside, logged
// with the field that failed, and only that model starts over (player state)
// or goes back to the shipped values (designer data). The game always starts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/PrefStore.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/GameAssets.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/shop/ShopDefine.h"
#include "game/skills/SkillData.h"
#include "game/tutorial/TutorialData.h"
#include "tests/game/GameFixture.h"
#include "tests/game/data/ModelKeys.h"

namespace {

using nlohmann::json;

using game::test::modelKeys;

// One row of the parameterised test. `damage` edits the parsed document in place. `field` is
// looked for as a substring of the error line, so it may be a bare name such as "armorSlot" or
// carry the value and range as well, as in "level: -1 is outside 0..99".
struct DamageCase {
    const char* key;
    /// The stored JSON of `key` with one value broken.
    std::function<void(json&)> damage;
    /// Named in the error line.
    const char* field;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of `DamageCase`. A failing row then prints as "PlayerData at gold: -500" instead of a dump of
// its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.key << " at " << c.field;
}

// Builds a `damage` function that writes `value` at a JSON pointer such as "/mainItems/0/key". The
// pointer text is captured as a bare `const char*`, so pass a string literal or something else
// that outlives the test. Indexing a non-const document creates a missing member instead of
// failing, so a misspelt path adds a new field and leaves the intended one intact.
auto set(const char* pointer, json value) {
    return [pointer, value](json& doc) { doc[json::json_pointer(pointer)] = value; };
}

// Serves both kinds of test here: the `TEST_P` reads its row through `GetParam()`, while the
// `TEST_F` tests borrow only the helpers and must not call it, as they have no parameter.
class DamagedModelTest : public GameFixture, public ::testing::WithParamInterface<DamageCase> {
  protected:
    /// Every stored model; the player's derived stats left out, as they
    /// follow the equipment a reset inventory no longer holds.
    std::map<std::string, std::string> storedModels() {
        std::map<std::string, std::string> all;
        for (const char* key : modelKeys) all[key] = store().getString(key);
        // Parsing without exceptions gives a discarded value for a broken text. That value is no
        // object, so the raw text then stays in the map and the comparison still has something to
        // show.
        json player = json::parse(all["PlayerData"], nullptr, false);
        if (player.is_object()) {
            for (const char* derived : {"hp", "atk", "def"}) player.erase(derived);
            // `dump()` writes object keys in sorted order, so two players with equal fields give
            // equal texts whatever order the store held them in.
            all["PlayerData"] = player.dump();
        }
        return all;
    }
    /// Restarts and returns the error lines of the start.
    std::vector<std::string> restartLogging() {
        std::vector<std::string> errors;
        // The sink holds a reference to the local `errors`, so it has to be removed again before
        // this function returns. Lines that are not errors are dropped, which lets the callers
        // count errors exactly.
        engine::Log::setSink([&](std::string_view line, bool isError) {
            if (isError) errors.emplace_back(line);
        });
        restart();
        engine::Log::setSink(nullptr);
        return errors;
    }
};

}  // namespace

// Takes the texts of a good save, breaks one value in one of them, restarts, and then checks four
// things: the error line, the kept copy, the untouched neighbours and the model that replaced the
// damaged one.
TEST_P(DamagedModelTest, OnlyTheDamagedModelStartsOverAndIsKeptAside) {
    const DamageCase& c = GetParam();
    // Half a second of play comes first, so what the opening frames store is already part of
    // `before` and is not mistaken for an effect of the restart.
    game().run(0.5);
    const auto before = storedModels();
    // For "PlayerData" this text has already lost hp, atk and def in `storedModels()`, so the
    // damaged player is stored without them too.
    json doc = json::parse(before.at(c.key));
    c.damage(doc);
    // The exact text is remembered because the copy under ".corrupt" is compared with it byte for
    // byte, not as parsed JSON.
    const std::string damaged = doc.dump();
    store().setString(c.key, damaged);
    for (const char* derived : {"hp", "atk", "def"})
        if (std::string(c.key) == "PlayerData") doc.erase(derived);

    const auto errors = restartLogging();

    // Exactly one line shows that no other model complained as a consequence of this damage. It
    // has to be an ASSERT, since the next checks read `errors[0]`.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(std::string("stored ") + c.key + " is damaged"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
    EXPECT_EQ(store().getString(std::string(c.key) + ".corrupt"), damaged);
    const auto after = storedModels();
    // The keys are compared as text against `const char*`, which works because `key` is a
    // `std::string`. Resetting the inventory would change the player's derived stats, and the
    // filtered texts keep that from counting as a change here.
    for (const auto& [key, text] : before)
        if (key != c.key) {
            EXPECT_EQ(after.at(key), text) << key << " must stay as it was";
        }
    // For player state this is the only check on the new text itself: it must differ from the
    // damaged one. Its exact content is left open, because a fresh model need not equal the one
    // played for half a second.
    EXPECT_NE(after.at(c.key), doc.dump());
    // The name test picks out the designer tables, for example "Shop.ShopDefine" and
    // "EnemiesDefine". Nothing in play changed them before the snapshot, so `before` doubles as
    // the shipped values. A designer model whose key lacks "Define" would skip this check.
    if (std::string(c.key).find("Define") != std::string::npos) {
        EXPECT_EQ(after.at(c.key), before.at(c.key)) << "designer data comes back as shipped";
    }
    // The fresh copy is what the game plays with, and it passes its check.
    game::DataModel* models[] = {data().playerData,   data().inventory,    data().skillData,
                                 data().missionData,  data().tutorialData, data().achievementData,
                                 data().playerDefine, data().shopDefine,   data().enemiesDefine};
    // An empty text from `problem()` means that nothing was found wrong. The models listed are all
    // asked, not just the damaged one, because a reset model could also leave another one
    // inconsistent with it.
    for (game::DataModel* model : models)
        EXPECT_EQ(model->problem(game().assets()), "") << model->storageKey();
}

// Each row stays valid JSON and breaks a single rule: a range, a type, a length, a count, an
// unknown code or a repeated key. Some rows depend on what the first run stores. Lowering
// `currentOpenSlotMainItem` to 3 fails because six main items are held, and giving item 1 the key
// "ARMOR-KAIRO-WHITE|1" fails because another item already has it. Change those rows together with
// the starting inventory.
INSTANTIATE_TEST_SUITE_P(
    PlayerState, DamagedModelTest,
    ::
        testing::
            Values(
                DamageCase{"PlayerData", set("/level", -1), "level: -1 is outside 0..99"},
                DamageCase{"PlayerData", set("/gold", -500), "gold: -500"},
                DamageCase{"PlayerData", set("/energy", -5), "energy: -5"},
                DamageCase{"PlayerData", set("/exp", -1000000000), "exp: -1000000000"},
                DamageCase{"PlayerData", set("/dailyGift", json::array({0, 1})), "dailyGift: 2 entries"},
                DamageCase{"PlayerData", set("/armorSlot", "RING-KAIRO-WHITE|2"), "armorSlot"},
                DamageCase{"PlayerData", set("/gold", "lots"), "gold: wrong type"},
                DamageCase{"PlayerData", set("/name", std::string(17, 'n')),
                           "name: longer than 16 characters"},
                DamageCase{"Inventory",
                           set("/scrollItems",
                               json::array({{{"code", "ARMOR-KAIRO-GREEN-SCROLL"}, {"key", "S|1"}},
                                            {{"code", "ARMOR-KAIRO-GREEN-SCROLL"}, {"key", "S|1"}}})),
                           "scrollItems[1].key: a second item with this key"},
                DamageCase{"Inventory", set("/mainItems/0/key", "ARMOR-KAIRO-WHITE|2147483647"),
                           "mainItems[0].key: numbered above 1000000000"},
                DamageCase{"Inventory", set("/mainItems/0/level", 100), "mainItems[0].level: 100"},
                DamageCase{"Inventory", set("/mainItems/0/level", -1), "mainItems[0].level: -1"},
                DamageCase{"Inventory", set("/mainItems/0/code", "SWORD-OF-NOTHING"), "mainItems[0].code"},
                DamageCase{"Inventory", set("/currentOpenSlotMainItem", -1), "currentOpenSlotMainItem: -1"},
                DamageCase{"Inventory", set("/mainItems/1/key", "ARMOR-KAIRO-WHITE|1"),
                           "mainItems[1].key: a second item with this key"},
                DamageCase{"Inventory", set("/currentOpenSlotMainItem", 3),
                           "mainItems: 6 entries, needs 0..3"},
                DamageCase{"Inventory", set("/currentOpenSlotResource", 1000000000),
                           "currentOpenSlotResource: 1000000000"},
                DamageCase{"Inventory",
                           set("/resourceItems",
                               json::array({{{"code", "DA-THU"}, {"key", "DA-THU|1"}, {"number", -5}}})),
                           "resourceItems[0].number: -5"},
                DamageCase{"Inventory",
                           set("/attritionItems", json::array({{{"code", "SILVER-KEY"},
                                                                {"key", "SILVER-KEY|1"},
                                                                {"number", 1000000000}}})),
                           "attritionItems[0].number: 1000000000"},
                DamageCase{
                    "Inventory",
                    [](json& doc) {
                        // The array is replaced, not extended, so the message counts exactly
                        // 100000 entries.
                        doc["mainItems"] = json::array();
                        // The keys run from "ARMOR-KAIRO-WHITE|0" to "ARMOR-KAIRO-WHITE|99999",
                        // all different and far below the numbering limit of 1000000000. With a
                        // known code and level 0 as well, the number of entries is the one thing
                        // left to object to.
                        for (int i = 0; i < 100000; ++i)
                            doc["mainItems"].push_back({{"code", "ARMOR-KAIRO-WHITE"},
                                                        {"key", "ARMOR-KAIRO-WHITE|" + std::to_string(i)},
                                                        {"level", 0}});
                    },
                    "mainItems: 100000 entries"},
                DamageCase{"SkillData", set("/skillSaves/0/level", 100), "level: 100"},
                DamageCase{"SkillData", set("/skillSaves/1/code", "NORMAL-ATK"), "a second record"},
                DamageCase{"MissionData", set("/missions/0/code", "FLY-AWAY"), "unknown mission"},
                DamageCase{"MissionData", set("/missions/0/done", -10), "done: -10"},
                DamageCase{"AchievementData", set("/achievements/0/curStep", 1000000000), "curStep"},
                DamageCase{"TutorialData", set("/tutorials/0/status", 99), "status: 99"},
                DamageCase{"VideoGiftData", set("/status", json::array({0})), "status: 1 entries"}));

// These rows also go through the "comes back as shipped" comparison. 2147483647 is the largest
// 32-bit signed integer: it fits the field's type, so it has to be caught by a range check and not
// by the type check that "list: wrong type" covers.
INSTANTIATE_TEST_SUITE_P(
    DesignerData, DamagedModelTest,
    ::testing::Values(DamageCase{"PlayerDefine", set("/playerStats", json::array()), "playerStats"},
                      DamageCase{"PlayerDefine", set("/playerStats/5", "1,2,3,0"), "playerStats[5]"},
                      DamageCase{"Shop.ShopDefine", set("/packages/0/price", -1), "price"},
                      DamageCase{"Event.DailyGiftDefine", set("/items", json::array()), "items"},
                      DamageCase{"Event.GrownGiftDefine", set("/growGifts/0/level", 500), "level"},
                      DamageCase{"EnemiesDefine", set("/list/0/hp", -1), "hp"},
                      DamageCase{"EnemiesDefine", set("/list/0/exp", 2147483647), "exp: 2147483647"},
                      DamageCase{"PlayerDefine", set("/increHpPerLevel", 2147483647), "increHpPerLevel"},
                      DamageCase{"EnemiesDefine", set("/list", 5), "list: wrong type"}));

TEST_F(DamagedModelTest, AStoredNumberInPlaceOfAModelIsKeptAside) {
    // `setInt` stores a number entry instead of a text, so the model is rejected before any JSON
    // is parsed. The kept copy is nevertheless read back as the text "5".
    store().setInt("PlayerData", 5);
    const auto errors = restartLogging();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("a number, not a JSON text"), std::string::npos) << errors[0];
    EXPECT_EQ(store().getString("PlayerData.corrupt"), "5");
    EXPECT_EQ(data().playerData->gold, 1000) << "a first-run player";
}

TEST_F(DamagedModelTest, ASecondDamageNeverOverwritesTheFirstKeptCopy) {
    store().setString("PlayerData", "{\"level\":-1}");
    // This restart has to come before the second write: it moves the first damaged text aside and
    // stores a fresh player, which the next line then damages again. Without it the second text
    // would simply replace the first.
    restartLogging();
    store().setString("PlayerData", "{\"level\":-2}");
    restartLogging();
    EXPECT_EQ(store().getString("PlayerData.corrupt"), "{\"level\":-1}");
    // The first copy has the plain suffix, and the next one is numbered from 2.
    EXPECT_EQ(store().getString("PlayerData.corrupt-2"), "{\"level\":-2}");
}

// Each damaged start keeps one more copy, so a save can fill up with them.
// They may take half of what the store reads back, the models' saves the
// rest: a damaged model beyond that starts over without its copy, and the
// game starts instead of stopping at every start.
TEST_F(DamagedModelTest, ASaveFullOfKeptCopiesKeepsNoMoreAndStillStarts) {
    // A little over 1 MiB, large enough that the few bytes of keys and quoting around each entry
    // do not matter in the sum below.
    const std::string damaged = "{\"level\":-1,\"name\":\"" + std::string(1 << 20, 'x') + "\"}";
    store().setString("PlayerData", damaged);
    // The file size is read after `damaged` is stored, so it already includes that text. With the
    // filler added, the file ends about 0.5 MiB short of half the limit. One more copy of 1 MiB
    // would take it about 0.5 MiB past that half, so it is refused, while the save as a whole
    // remains well within the readable size.
    const std::string filler(engine::PrefStore::maxFileSize / 2 - store().fileSize() - damaged.size() / 2,
                             'f');
    store().setString("PlayerData.corrupt", filler);
    const auto errors = restartLogging();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not kept, the save has no room"), std::string::npos) << errors[0];
    EXPECT_EQ(data().playerData->gold, 1000) << "a first-run player";
    // The filler occupies the plain ".corrupt" name, so a further copy would have appeared under
    // this one.
    EXPECT_FALSE(store().hasKey("PlayerData.corrupt-2"));
    EXPECT_EQ(store().getString("PlayerData.corrupt"), filler) << "the earlier copy is never overwritten";
}

TEST_F(DamagedModelTest, AnEmptyStoredPlayerIsKeptAsideButAMissingOneIsANewPlayer) {
    store().setString("PlayerData", "");
    const auto errors = restartLogging();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stored PlayerData is damaged (an empty text)"), std::string::npos) << errors[0];
    // Presence is asked for instead of content, since the text that was kept is itself empty.
    EXPECT_TRUE(store().hasKey("PlayerData.corrupt"));

    // Now the key is gone altogether, which is the normal state before a first run, so the start
    // must log no error at all. The copy kept above does not matter to this.
    store().deleteKey("PlayerData");
    EXPECT_TRUE(restartLogging().empty()) << "a missing player is the first run";
}

// Experience beyond what its stored level holds (a level curve that asks for
// less than when it was earned) is mended: the level and everything the
// player owns stay, the experience stops just below the level's need.
TEST_F(DamagedModelTest, ExperienceBeyondItsLevelIsKeptBelowTheNeedNotThrownAway) {
    game().run(0.5);
    json doc = json::parse(store().getString("PlayerData"));
    doc["level"] = 25;
    doc["gold"] = 12345;
    // The largest 32-bit signed integer, so it lies beyond the need of level 25 whatever the level
    // curve asks for.
    doc["exp"] = 2147483647;
    store().setString("PlayerData", doc.dump());
    auto errors = restartLogging();
    // Taken after the restart, so it refers to the model just loaded. After the second restart
    // below the checks go through `data()` again, because this reference belongs to the earlier
    // load.
    const auto& player = *data().playerData;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kept at"), std::string::npos) << errors[0];
    EXPECT_EQ(player.level, 25);
    EXPECT_EQ(player.gold, 12345);
    EXPECT_EQ(player.exp, player.getNextLevelExp() - 1);
    // Mending is not a reset: the change is logged, but no copy is set aside.
    EXPECT_FALSE(store().hasKey("PlayerData.corrupt"));

    // The highest level has no next level to earn, so even 5 points are too many and the
    // experience becomes 0 instead of need minus one. `doc` still carries the gold of 12345 from
    // the first half.
    doc["level"] = game::PlayerData::maxLevel;
    doc["exp"] = 5;
    store().setString("PlayerData", doc.dump());
    errors = restartLogging();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(data().playerData->level, game::PlayerData::maxLevel);
    EXPECT_EQ(data().playerData->exp, 0);
    EXPECT_EQ(data().playerData->gold, 12345);
}
