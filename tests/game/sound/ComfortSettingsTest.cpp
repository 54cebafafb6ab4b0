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
using Device = ComfortSettings::Device;

// Each test gets its own temporary folder, so stored values cannot leak from one test to another.
// The settings are built over the members below, and their effects are read back there: bindings
// through `input`, the text factor through `textScale`, change notices through `changed`.
class ComfortSettingsTest : public ::testing::Test {
  protected:
    // mkdtemp writes the real folder name over the six X characters in place, so it needs the
    // writable buffer of `pattern`, and `pattern` is the finished path afterwards.
    ComfortSettingsTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-comfort-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store = std::make_unique<engine::PrefStore>(folder_);
    }
    // The body runs before the members are destroyed, so the store must be dropped here by hand.
    // Otherwise it would still be open while its folder is removed.
    ~ComfortSettingsTest() override {
        store.reset();
        std::filesystem::remove_all(folder_);
    }
    /// The settings as a new run reads them from what is stored now.
    ComfortSettings& load() {
        // Replacing `settings` destroys the previous object, so a reference from an earlier load()
        // must not be used after the next load() or restart().
        settings = std::make_unique<ComfortSettings>(*store, input, textScale, changed);
        return *settings;
    }
    /// The game closes and starts again over the same data folder.
    void restart() {
        // The settings were built over the store, so they go first. The flush has to come before
        // the next line because the new store is constructed before the assignment destroys the
        // old one, and it must find the latest values in the folder. `textScale` and `changed` are
        // not renewed and carry over.
        settings.reset();
        store->flush();
        store = std::make_unique<engine::PrefStore>(folder_);
        // An empty input table proves that bindings seen after a restart were made by load() and
        // are not left over from the run before.
        input = engine::Input();
    }
    /// Whether pressing `key` fires `action` through the input table.
    bool fires(const std::string& key, const std::string& action) {
        // The action is read while the key is down. The release and the end of the frame then
        // leave nothing pressed, so calls can follow each other in any order.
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

// Nothing is stored beforehand, so each value read here is a default.
TEST_F(ComfortSettingsTest, AFirstRunPlaysAsBeforeWithTheTableKeysAndPads) {
    auto& comfort = load();
    EXPECT_TRUE(comfort.screenShake());
    EXPECT_TRUE(comfort.hitFlashes());
    EXPECT_TRUE(comfort.holdToAttack());
    EXPECT_EQ(comfort.textSize(), ComfortSettings::TextSize::Normal);
    EXPECT_EQ(comfort.textScale(), 1.f);
    EXPECT_EQ(textScale.factor, 1.f);
    // The keys and buttons the battle used before they could be changed.
    const struct {
        const char* action;
        const char* key;
        const char* pad;
    } bindings[] = {{"Pause", "Escape", "GamepadStart"},      {"MoveLeft", "Left", "GamepadDpleft"},
                    {"MoveRight", "Right", "GamepadDpright"}, {"Jump", "Up", "GamepadA"},
                    {"Attack", "Space", "GamepadX"},          {"Skill1", "V", "GamepadY"},
                    {"Skill2", "B", "GamepadLeftshoulder"},   {"Skill3", "N", "GamepadRightshoulder"},
                    {"Dragon", "M", "GamepadBack"},           {"Aura", "C", "GamepadB"}};
    // Both sides are checked for each action: the name the settings report and the action the
    // input table fires. A settings object that reports a key but never binds it would fail only
    // the second check.
    for (const auto& b : bindings) {
        EXPECT_EQ(comfort.key(b.action), b.key) << b.action;
        EXPECT_EQ(comfort.binding(Device::Pad, b.action), b.pad) << b.action;
        EXPECT_TRUE(fires(b.key, b.action)) << b.action;
        EXPECT_TRUE(fires(b.pad, b.action)) << b.action;
    }
    // The stick walks in addition to the pad button, although binding() names only the button for
    // MoveLeft and MoveRight.
    EXPECT_TRUE(fires("GamepadStickLeft", "MoveLeft"));
    EXPECT_TRUE(fires("GamepadStickRight", "MoveRight"));
    // An action outside the table is answered with an empty name on either device, not with an
    // error.
    EXPECT_EQ(comfort.key("Fly"), "");
    EXPECT_EQ(comfort.binding(Device::Pad, "Fly"), "");
}

TEST_F(ComfortSettingsTest, EveryChangeIsStoredBoundAndRaisedAndSurvivesARestart) {
    int raised = 0;
    // Listening starts before load(), so a notice raised by loading would be counted too. The
    // total of 5 is therefore exactly the four setters and the one rebind.
    auto connection = changed.add([&raised] { ++raised; });
    auto& comfort = load();
    comfort.setScreenShake(false);
    comfort.setHitFlashes(false);
    comfort.setHoldToAttack(false);
    comfort.setTextSize(ComfortSettings::TextSize::Large);
    ASSERT_TRUE(comfort.rebind(Device::Keyboard, "Attack", "F"));
    EXPECT_EQ(raised, 5);
    EXPECT_FLOAT_EQ(textScale.factor, ComfortSettings::largeTextScale) << "the engine draws texts larger";
    EXPECT_TRUE(fires("F", "Attack"));
    EXPECT_FALSE(fires("Space", "Attack")) << "the old key no longer attacks";
    restart();
    // restart() has destroyed the object behind `comfort`, so from here on only `again` may be
    // used.
    auto& again = load();
    EXPECT_FALSE(again.screenShake());
    EXPECT_FALSE(again.hitFlashes());
    EXPECT_FALSE(again.holdToAttack());
    EXPECT_EQ(again.textSize(), ComfortSettings::TextSize::Large);
    EXPECT_FLOAT_EQ(again.textScale(), ComfortSettings::largeTextScale);
    EXPECT_EQ(again.key("Attack"), "F");
    EXPECT_TRUE(fires("F", "Attack")) << "the new run binds the stored key";
}

// Attack starts on Space and Skill1 on V. Giving V to Attack hands Space to Skill1, so no action
// is left without a key and no key serves two actions.
TEST_F(ComfortSettingsTest, AKeyTakenFromAnotherActionSwapsSoEveryActionKeepsOne) {
    auto& comfort = load();
    ASSERT_TRUE(comfort.rebind(Device::Keyboard, "Attack", "V"));  // V was the first skill's
    EXPECT_EQ(comfort.key("Attack"), "V");
    EXPECT_EQ(comfort.key("Skill1"), "Space");
    EXPECT_TRUE(fires("V", "Attack"));
    EXPECT_TRUE(fires("Space", "Skill1"));
    EXPECT_FALSE(fires("V", "Skill1"));
    // A reset undoes both halves of the swap, in the reported names and in the input table.
    comfort.resetKeys();
    EXPECT_EQ(comfort.key("Attack"), "Space");
    EXPECT_TRUE(fires("V", "Skill1"));
}

// The pad follows the same swap rule with its own table: Attack goes from GamepadX to GamepadY and
// Skill1 receives GamepadX, while the keyboard table stays as it was.
TEST_F(ComfortSettingsTest, AGamepadButtonTakenFromAnotherActionSwapsAndSurvivesARestart) {
    auto& comfort = load();
    ASSERT_TRUE(comfort.rebind(Device::Pad, "Attack", "GamepadY"));  // the first skill's
    EXPECT_EQ(comfort.binding(Device::Pad, "Attack"), "GamepadY");
    EXPECT_EQ(comfort.binding(Device::Pad, "Skill1"), "GamepadX");
    EXPECT_EQ(comfort.key("Attack"), "Space") << "the keyboard key stays";
    restart();
    auto& again = load();
    EXPECT_TRUE(fires("GamepadY", "Attack"));
    EXPECT_FALSE(fires("GamepadX", "Attack")) << "the old button no longer attacks";
    EXPECT_TRUE(fires("GamepadX", "Skill1"));
    EXPECT_TRUE(fires("Space", "Attack"));
    // Walking's buttons moved elsewhere still leave the stick walking.
    ASSERT_TRUE(again.rebind(Device::Pad, "Jump", "GamepadDpleft"));
    // Jump held GamepadA and took GamepadDpleft from MoveLeft, so MoveLeft now holds GamepadA. The
    // stick is no part of that exchange.
    EXPECT_TRUE(fires("GamepadDpleft", "Jump"));
    EXPECT_TRUE(fires("GamepadA", "MoveLeft"));
    EXPECT_TRUE(fires("GamepadStickLeft", "MoveLeft"));
    // One reset covers the pad as well, including the Attack button that came from the store.
    again.resetKeys();
    EXPECT_EQ(again.binding(Device::Pad, "Attack"), "GamepadX");
    EXPECT_TRUE(fires("GamepadX", "Attack"));
    EXPECT_TRUE(fires("GamepadA", "Jump"));
}

TEST_F(ComfortSettingsTest, ARefusedRebindChangesNothing) {
    int raised = 0;
    auto connection = changed.add([&raised] { ++raised; });
    auto& comfort = load();
    // Each row breaks one rule: an action that does not exist, an empty name, a name one character
    // over the limit, a name from the other device, the stick, or a pad button that is not known.
    const struct {
        Device device;
        const char* action;
        std::string name;
    } refused[] = {
        {Device::Keyboard, "Fly", "F"},
        {Device::Keyboard, "Attack", ""},
        {Device::Keyboard, "Attack", std::string(ComfortSettings::maxKeyName + 1, 'K')},
        {Device::Keyboard, "Attack", "GamepadY"},  // a gamepad's button is no key
        {Device::Pad, "Fly", "GamepadY"},
        {Device::Pad, "Attack", "F"},
        {Device::Pad, "Attack", "GamepadStickLeft"},  // the stick walks for good
        {Device::Pad, "Attack", "GamepadTrigger"},
    };
    for (const auto& r : refused) EXPECT_FALSE(comfort.rebind(r.device, r.action, r.name)) << r.name;
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(comfort.key("Attack"), "Space");
    EXPECT_EQ(comfort.binding(Device::Pad, "Attack"), "GamepadX");
    // A refusal must not write even the unchanged binding. This also shows that loading alone
    // leaves these entries out of the store.
    EXPECT_FALSE(store->hasKey("KEY_Attack"));
    EXPECT_FALSE(store->hasKey("PAD_Attack"));
}

// A stored value the game cannot use reads as the default, as a missing one.
TEST_F(ComfortSettingsTest, StoredValuesOfTheWrongKindOrRangeReadAsTheDefaults) {
    // The values must be in place before load(). The float 0 shows that the kind matters:
    // converted to a switch it would turn holding off, yet the default, on, is expected.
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

// A bad table reads as the default one, and the other device's table, good,
// is kept as stored.
TEST_F(ComfortSettingsTest, AStoredKeyOrButtonTableThatCannotBePlayedReadsAsTheDefaultTable) {
    // Each row damages only the Jump entry of one device. The effect is then looked for on Attack,
    // because one bad entry discards that device's whole table.
    const struct {
        const char* why;
        Device device;
        // The lambdas capture nothing, so they convert to this plain function pointer and receive
        // the store as an argument.
        void (*store)(engine::PrefStore&);
    } cases[] = {
        {"an empty key", Device::Keyboard, [](engine::PrefStore& s) { s.setString("KEY_Jump", ""); }},
        {"a key of the wrong kind", Device::Keyboard, [](engine::PrefStore& s) { s.setInt("KEY_Jump", 3); }},
        {"a too long key", Device::Keyboard,
         [](engine::PrefStore& s) { s.setString("KEY_Jump", std::string(40, 'J')); }},
        {"one key for two actions", Device::Keyboard,
         [](engine::PrefStore& s) { s.setString("KEY_Jump", "V"); }},  // the first skill's
        {"a gamepad button as a key", Device::Keyboard,
         [](engine::PrefStore& s) { s.setString("KEY_Jump", "GamepadA"); }},
        {"an empty button", Device::Pad, [](engine::PrefStore& s) { s.setString("PAD_Jump", ""); }},
        {"a button of the wrong kind", Device::Pad, [](engine::PrefStore& s) { s.setFloat("PAD_Jump", 1); }},
        {"a keyboard key as a button", Device::Pad,
         [](engine::PrefStore& s) { s.setString("PAD_Jump", "Up"); }},
        {"the stick as a button", Device::Pad,
         [](engine::PrefStore& s) { s.setString("PAD_Jump", "GamepadStickUp"); }},
        {"one button for two actions", Device::Pad,
         [](engine::PrefStore& s) { s.setString("PAD_Jump", "GamepadY"); }},  // the first skill's
    };
    for (const auto& c : cases) {
        // A good change of each table beside the bad value.
        store->setString("KEY_Attack", "F");
        // F and GamepadRightstick are used by no default binding, so these changes cause no
        // duplicate and the row's own value is the only fault.
        store->setString("PAD_Attack", "GamepadRightstick");
        c.store(*store);
        auto& comfort = load();
        const bool badKeys = c.device == Device::Keyboard;
        EXPECT_EQ(comfort.key("Jump"), "Up") << c.why;
        EXPECT_EQ(comfort.binding(Device::Pad, "Jump"), "GamepadA") << c.why;
        EXPECT_TRUE(fires("Up", "Jump")) << c.why;
        EXPECT_TRUE(fires("GamepadA", "Jump")) << c.why;
        // With a bad key table Attack falls back to Space and the stored F is dropped, while the
        // pad keeps GamepadRightstick. With a bad pad table it is the reverse: F stays and
        // GamepadX returns.
        EXPECT_EQ(fires("Space", "Attack"), badKeys) << c.why;
        EXPECT_EQ(fires("F", "Attack"), !badKeys) << c.why;
        EXPECT_EQ(fires("GamepadX", "Attack"), !badKeys) << c.why;
        EXPECT_EQ(fires("GamepadRightstick", "Attack"), badKeys) << c.why;
        // X and GamepadDpup are free in the default tables, so Aura takes them without a swap and
        // Jump must keep its default.
        ASSERT_TRUE(comfort.rebind(c.device, "Aura", badKeys ? "X" : "GamepadDpup")) << c.why;
        EXPECT_EQ(comfort.key("Jump"), "Up") << c.why << ": a rebind stores a playable table";
        EXPECT_EQ(comfort.binding(Device::Pad, "Jump"), "GamepadA") << c.why;
        EXPECT_EQ(comfort.binding(c.device, "Aura"), badKeys ? "X" : "GamepadDpup") << c.why;
        // The rows share one store, so the tables go back to the defaults before the next row
        // writes its values.
        comfort.resetKeys();
    }
}

}  // namespace
