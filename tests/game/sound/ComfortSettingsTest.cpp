// The comfort settings and battle keys: their defaults, their storage
// across restarts, stored values the game cannot use, and the rebinding of
// the action table.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/TextScale.h"
#include "game/sound/BattleActions.h"
#include "game/sound/ComfortSettings.h"

namespace {

using game::ComfortSettings;

class ComfortSettingsTest : public ::testing::Test {
  protected:
    ComfortSettingsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-comfort-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store = std::make_unique<engine::PrefStore>(folder_);
    }
    ~ComfortSettingsTest() override {
        store.reset();
        std::filesystem::remove_all(folder_);
    }
    /// The settings as a new run reads them from what is stored now.
    ComfortSettings& load() {
        settings = std::make_unique<ComfortSettings>(*store, input, textScale, changed);
        return *settings;
    }
    /// The game closes and starts again over the same data folder.
    void restart() {
        settings.reset();
        store->flush();
        store = std::make_unique<engine::PrefStore>(folder_);
        input = engine::Input();
    }
    /// Whether pressing `key` fires `action` through the input table.
    bool fires(const std::string& key, const std::string& action) {
        input.setKey(key, true);
        const bool fired = input.actionPressed(action);
        input.setKey(key, false);
        input.endFrame();
        return fired;
    }

    std::unique_ptr<engine::PrefStore> store;
    engine::Input input;
    engine::TextScale textScale;
    engine::Signal<> changed;
    std::unique_ptr<ComfortSettings> settings;

  private:
    std::string folder_;
};

TEST_F(ComfortSettingsTest, AFirstRunPlaysAsBeforeWithTheTableKeysAndPads) {
    auto& comfort = load();
    EXPECT_TRUE(comfort.screenShake());
    EXPECT_TRUE(comfort.hitFlashes());
    EXPECT_TRUE(comfort.holdToAttack());
    EXPECT_EQ(comfort.textSize(), ComfortSettings::TextSize::Normal);
    EXPECT_EQ(comfort.textScale(), 1.f);
    EXPECT_EQ(textScale.factor, 1.f);
    // The keys the battle used before they could be changed.
    const std::pair<const char*, const char*> keys[] = {
        {"Pause", "Escape"}, {"MoveLeft", "Left"}, {"MoveRight", "Right"}, {"Jump", "Up"},
        {"Attack", "Space"}, {"Skill1", "V"},      {"Skill2", "B"},        {"Skill3", "N"},
        {"Dragon", "M"},     {"Aura", "C"}};
    for (const auto& [action, key] : keys) {
        EXPECT_EQ(comfort.key(action), key) << action;
        EXPECT_TRUE(fires(key, action)) << action;
    }
    EXPECT_TRUE(fires("GamepadX", "Attack"));
    EXPECT_TRUE(fires("GamepadStickLeft", "MoveLeft"));
    EXPECT_EQ(comfort.key("Fly"), "");
}

TEST_F(ComfortSettingsTest, EveryChangeIsStoredBoundAndRaisedAndSurvivesARestart) {
    int raised = 0;
    auto connection = changed.add([&raised] { ++raised; });
    auto& comfort = load();
    comfort.setScreenShake(false);
    comfort.setHitFlashes(false);
    comfort.setHoldToAttack(false);
    comfort.setTextSize(ComfortSettings::TextSize::Large);
    ASSERT_TRUE(comfort.rebind("Attack", "F"));
    EXPECT_EQ(raised, 5);
    EXPECT_FLOAT_EQ(textScale.factor, ComfortSettings::largeTextScale) << "the engine draws texts larger";
    EXPECT_TRUE(fires("F", "Attack"));
    EXPECT_FALSE(fires("Space", "Attack")) << "the old key no longer attacks";
    restart();
    auto& again = load();
    EXPECT_FALSE(again.screenShake());
    EXPECT_FALSE(again.hitFlashes());
    EXPECT_FALSE(again.holdToAttack());
    EXPECT_EQ(again.textSize(), ComfortSettings::TextSize::Large);
    EXPECT_FLOAT_EQ(again.textScale(), ComfortSettings::largeTextScale);
    EXPECT_EQ(again.key("Attack"), "F");
    EXPECT_TRUE(fires("F", "Attack")) << "the new run binds the stored key";
}

TEST_F(ComfortSettingsTest, AKeyTakenFromAnotherActionSwapsSoEveryActionKeepsOne) {
    auto& comfort = load();
    ASSERT_TRUE(comfort.rebind("Attack", "V"));  // V was the first skill's
    EXPECT_EQ(comfort.key("Attack"), "V");
    EXPECT_EQ(comfort.key("Skill1"), "Space");
    EXPECT_TRUE(fires("V", "Attack"));
    EXPECT_TRUE(fires("Space", "Skill1"));
    EXPECT_FALSE(fires("V", "Skill1"));
    comfort.resetKeys();
    EXPECT_EQ(comfort.key("Attack"), "Space");
    EXPECT_TRUE(fires("V", "Skill1"));
}

TEST_F(ComfortSettingsTest, ARefusedRebindChangesNothing) {
    int raised = 0;
    auto connection = changed.add([&raised] { ++raised; });
    auto& comfort = load();
    EXPECT_FALSE(comfort.rebind("Fly", "F"));
    EXPECT_FALSE(comfort.rebind("Attack", ""));
    EXPECT_FALSE(comfort.rebind("Attack", std::string(ComfortSettings::maxKeyName + 1, 'K')));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(comfort.key("Attack"), "Space");
    EXPECT_FALSE(store->hasKey("KEY_Attack"));
}

// A stored value the game cannot use reads as the default, as a missing one.
TEST_F(ComfortSettingsTest, StoredValuesOfTheWrongKindOrRangeReadAsTheDefaults) {
    store->setInt(ComfortSettings::shakeKey, 7);
    store->setString(ComfortSettings::flashesKey, "off");
    store->setInt(ComfortSettings::textSizeKey, -1);
    store->setFloat(ComfortSettings::holdAttackKey, 0);
    auto& comfort = load();
    EXPECT_TRUE(comfort.screenShake());
    EXPECT_TRUE(comfort.hitFlashes());
    EXPECT_EQ(comfort.textSize(), ComfortSettings::TextSize::Normal);
    EXPECT_TRUE(comfort.holdToAttack());
}

TEST_F(ComfortSettingsTest, AStoredKeyTableThatCannotBePlayedReadsAsTheDefaultTable) {
    const struct {
        const char* why;
        void (*store)(engine::PrefStore&);
    } cases[] = {
        {"an empty key", [](engine::PrefStore& s) { s.setString("KEY_Jump", ""); }},
        {"a key of the wrong kind", [](engine::PrefStore& s) { s.setInt("KEY_Jump", 3); }},
        {"a too long key", [](engine::PrefStore& s) { s.setString("KEY_Jump", std::string(40, 'J')); }},
        {"one key for two actions",
         [](engine::PrefStore& s) { s.setString("KEY_Jump", "V"); }},  // the first skill's
    };
    for (const auto& c : cases) {
        store->setString("KEY_Attack", "F");  // a good change beside the bad one
        c.store(*store);
        auto& comfort = load();
        EXPECT_EQ(comfort.key("Jump"), "Up") << c.why;
        EXPECT_EQ(comfort.key("Attack"), "Space") << c.why;
        EXPECT_TRUE(fires("Up", "Jump")) << c.why;
        EXPECT_TRUE(fires("Space", "Attack")) << c.why;
        ASSERT_TRUE(comfort.rebind("Aura", "X")) << c.why;
        EXPECT_EQ(comfort.key("Jump"), "Up") << c.why << ": a rebind stores a playable table";
        EXPECT_EQ(comfort.key("Aura"), "X") << c.why;
        comfort.resetKeys();
    }
}

}  // namespace
