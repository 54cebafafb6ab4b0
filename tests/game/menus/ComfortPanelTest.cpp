// The comfort panel beside the volumes: each switch changes its setting and
// shows it, and a key button gives the next key pressed to its action.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/session/GameSession.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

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
};

TEST_F(ComfortPanelTest, OpensInPlaceOfTheVolumesAndEachSwitchChangesAndShowsItsSetting) {
    EXPECT_TRUE(shown("Canvas/Comfort"));
    EXPECT_FALSE(shown("Canvas/Settings"));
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
    step();
    EXPECT_EQ(comfort().key("Jump"), "Up") << "nothing changes before a key is pressed";
    auto& input = *game().engine().service<engine::Input>();
    input.setKey("V", true);
    step();
    input.setKey("V", false);
    step();
    EXPECT_EQ(comfort().key("Jump"), "V");
    EXPECT_EQ(caption("Jump"), "V");
    EXPECT_EQ(caption("Skill1"), "Up") << "the first skill had V and takes Up";
    ASSERT_TRUE(press("Canvas/Comfort/Panel/DefaultKeys"));
    EXPECT_EQ(caption("Jump"), "Up");
    EXPECT_EQ(caption("Skill1"), "V");
}

}  // namespace
