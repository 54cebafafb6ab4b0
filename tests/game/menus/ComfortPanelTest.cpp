// The comfort panel beside the volumes: each switch changes its setting and
// shows it, and a key button gives the next key pressed to its action.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/menus/settings/ComfortPanel.h"
#include "game/session/GameSession.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// Each test starts with the panel open, reached through the settings as a player would, with half
// a second for each panel to animate. caption() reads what a button shows and comfort() what is
// stored, so the tests can check that the two agree.
class ComfortPanelTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenu();
        EXPECT_TRUE(press("Canvas/TopBar/Settings"));
        step(0.5);
        EXPECT_TRUE(press("Canvas/Settings/Panel/Comfort"));
        step(0.5);
    }
    game::ComfortSettings& comfort() { return game().session().comfort; }
    std::string caption(const std::string& button) {
        return text("Canvas/Comfort/Panel/" + button + "/Label");
    }
    /// A key or gamepad button pressed and let go, a frame each.
    void tap(const std::string& key) {
        auto& input = *game().engine().service<engine::Input>();
        // The frame after the release matters as much as the one after the press: it lets the menu
        // see the key up, so that the next tap counts as a new press.
        input.setKey(key, true);
        step();
        input.setKey(key, false);
        step();
    }
    // The pad's binding is read by device, apart from key(), which gives the keyboard's.
    std::string pad(const std::string& action) {
        return comfort().binding(game::ComfortSettings::Device::Pad, action);
    }
};

TEST_F(ComfortPanelTest, OpensInPlaceOfTheVolumesAndEachSwitchChangesAndShowsItsSetting) {
    EXPECT_TRUE(shown("Canvas/Comfort"));
    EXPECT_FALSE(shown("Canvas/Settings"));
    // Each reader is written to return true for the starting value, so one loop can expect true
    // before the press and false after it, whatever the setting's own type.
    const struct {
        const char* button;
        const char* before;
        const char* after;
        bool (*read)(const game::ComfortSettings&);
    } switches[] = {
        {"Shake", "ON", "OFF", [](const game::ComfortSettings& c) { return c.screenShake(); }},
        {"Flashes", "ON", "OFF", [](const game::ComfortSettings& c) { return c.hitFlashes(); }},
        {"HoldAttack", "ON", "OFF", [](const game::ComfortSettings& c) { return c.holdToAttack(); }},
        {"TextSize", "NORMAL", "LARGE",
         [](const game::ComfortSettings& c) {
             // Text size is not a boolean, so it is turned into one by asking whether it is still
             // Normal.
             return c.textSize() == game::ComfortSettings::TextSize::Normal;
         }},
    };
    for (const auto& s : switches) {
        EXPECT_EQ(caption(s.button), s.before) << s.button;
        EXPECT_TRUE(s.read(comfort())) << s.button;
        ASSERT_TRUE(press(std::string("Canvas/Comfort/Panel/") + s.button));
        EXPECT_EQ(caption(s.button), s.after) << s.button;
        EXPECT_FALSE(s.read(comfort())) << s.button;
    }
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Close"));
    step(0.5);
    EXPECT_FALSE(shown("Canvas/Comfort"));
    EXPECT_TRUE(shown("Canvas/Settings")) << "closing shows the volumes again";
}

TEST_F(ComfortPanelTest, AKeyButtonTakesTheNextKeyAndTheActionThatHadItTakesTheOldOne) {
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Jump"));
    EXPECT_EQ(caption("Jump"), "Press a key");
    // A frame passes with no key down, to show that the wait itself changes no binding.
    step();
    EXPECT_EQ(comfort().key("Jump"), "Up") << "nothing changes before a key is pressed";
    // The wrong device is ignored but does not end the wait, so the V that follows is still taken.
    tap("GamepadY");
    EXPECT_EQ(caption("Jump"), "Press a key") << "a key button does not hear the gamepad";
    tap("V");
    EXPECT_EQ(comfort().key("Jump"), "V");
    EXPECT_EQ(caption("Jump"), "V");
    // Keys are swapped, so no action is left without one: Jump had Up and Skill1 had V, and
    // afterwards they hold each other's.
    EXPECT_EQ(caption("Skill1"), "Up") << "the first skill had V and takes Up";
    ASSERT_TRUE(press("Canvas/Comfort/Panel/DefaultKeys"));
    EXPECT_EQ(caption("Jump"), "Up");
    EXPECT_EQ(caption("Skill1"), "V");
}

TEST_F(ComfortPanelTest, SwitchedToTheGamepadAnActionsButtonTakesTheNextGamepadButton) {
    // The same action buttons serve both devices; this switch decides which bindings they show and
    // which kind of press they wait for.
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Device"));
    EXPECT_EQ(caption("Device"), "GAMEPAD");
    EXPECT_EQ(caption("Attack"), "X");
    EXPECT_EQ(caption("Skill2"), "L shoulder");
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Attack"));
    EXPECT_EQ(caption("Attack"), "Press a button");
    // A keyboard key and the stick are both passed over, and the wait goes on until a real gamepad
    // button comes.
    tap("F");
    tap("GamepadStickLeft");
    EXPECT_EQ(caption("Attack"), "Press a button") << "neither a key nor the stick is a button";
    tap("GamepadY");
    EXPECT_EQ(pad("Attack"), "GamepadY");
    EXPECT_EQ(pad("Skill1"), "GamepadX") << "the first skill had Y and takes X";
    EXPECT_EQ(caption("Attack"), "Y");
    EXPECT_EQ(caption("Skill1"), "X");
    EXPECT_EQ(comfort().key("Attack"), "Space") << "the keyboard key stays";
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Device"));
    EXPECT_EQ(caption("Attack"), "Space") << "switched back, the buttons show the keys";
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Device"));
    // The panel is back on the gamepad here, so the defaults are checked on the pad's bindings.
    ASSERT_TRUE(press("Canvas/Comfort/Panel/DefaultKeys"));
    EXPECT_EQ(pad("Attack"), "GamepadX");
    EXPECT_EQ(caption("Attack"), "X");
}

TEST_F(ComfortPanelTest, EscapeOrALongWaitLeavesTheGamepadButtonAsItWas) {
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Device"));
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Jump"));
    // Escape normally opens the quit prompt, so the waiting button has to take the press for
    // itself.
    tap("Escape");
    EXPECT_EQ(caption("Jump"), "A");
    EXPECT_FALSE(shown("Canvas/QuitGame")) << "the Escape that cancels does not ask to quit";
    tap("GamepadY");
    EXPECT_EQ(pad("Jump"), "GamepadA") << "a press after Escape changes nothing";
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Jump"));
    // Half a second before the limit the button still waits; one more second passes it, and the
    // caption returns to the old binding.
    step(game::ComfortPanel::waitSeconds - 0.5);
    EXPECT_EQ(caption("Jump"), "Press a button");
    step(1);
    EXPECT_EQ(caption("Jump"), "A");
    tap("GamepadY");
    EXPECT_EQ(pad("Jump"), "GamepadA") << "a press after the wait changes nothing";
    // GamepadY was tapped twice after the waits had ended, so it still belongs to the first skill
    // and no swap took place.
    EXPECT_EQ(pad("Skill1"), "GamepadY");
}

// The menu is driven by the gamepad too (the cross moves the focus, A
// presses, B presses Close): a pad player rebinds with the pad alone, and
// the press a waiting button takes is its own.
TEST_F(ComfortPanelTest, APadAloneRebindsAndTheButtonTheWaitTakesDoesNotAlsoDriveTheMenu) {
    ASSERT_TRUE(press("Canvas/Comfort/Panel/Device"));
    tap("GamepadDpright");  // the focus comes to the top-left switch
    tap("GamepadDpright");  // and goes right to the first action, Pause
    // A both presses the focused button and could be bound. The wait must not take the very press
    // that began it, or Pause would end up on A.
    tap("GamepadA");
    EXPECT_EQ(caption("Pause"), "Press a button") << "the A that began the wait is not taken";
    EXPECT_EQ(pad("Pause"), "GamepadStart");
    tap("GamepadB");
    // Half a second is enough for the panel to close, so if B had also pressed Close, the check
    // below would notice it.
    step(0.5);
    EXPECT_EQ(pad("Pause"), "GamepadB");
    // The swap again: Aura had B, which went to Pause, so it receives the Start that Pause gave
    // up.
    EXPECT_EQ(pad("Aura"), "GamepadStart");
    EXPECT_TRUE(shown("Canvas/Comfort")) << "B did not close the panel";
    // With no button waiting, B is a menu press again, even though it is now bound to Pause.
    tap("GamepadB");
    step(0.5);
    EXPECT_FALSE(shown("Canvas/Comfort")) << "once bound, B goes back again";
}

}  // namespace
