// The battle follows the player's comfort settings: its keys come from the
// action table, held attack repeats the combo only when wanted, and the
// screen shakes and hit flashes can be switched off.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/core/Input.h"
#include "engine/ui/Text.h"
#include "game/battle/hero/HeroFlags.h"
#include "game/session/GameSession.h"

namespace {

class ComfortBattleTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    }
    // The settings live in the game's session, so a change made through this reference is there
    // for the battles a test enters afterwards.
    game::ComfortSettings& comfort() { return game().session().comfort; }
    engine::Input& input() { return *game().engine().service<engine::Input>(); }
    /// Holds `key` down for a frame of the battle.
    void hold(const std::string& key) {
        // Setting the key only changes the input's state, and the fixed step that follows lets the
        // battle react to it. The key stays down until release() is called with the same name.
        input().setKey(key, true);
        game().run(engine::Time::fixedStep);
    }
    void release(const std::string& key) {
        input().setKey(key, false);
        game().run(engine::Time::fixedStep);
    }
    // A path that finds nothing comes back as a text naming that path, so the comparison in the
    // test fails readably instead of crashing on a null object.
    std::string keyOnButton(const std::string& path) {
        auto* scene = game().engine().scenes().activeScene();
        engine::GameObject* label = scene->find(path);
        return label ? label->getComponent<engine::Text>()->text : "(no " + path + ")";
    }
};

// The buttons' labels name the keyboard's keys, a gamepad's or not.
TEST_F(ComfortBattleTest, AReboundAttackKeyOrButtonAttacksAndTheOldOneNoLonger) {
    using Device = game::ComfortSettings::Device;
    const struct {
        Device device;
        const char* rebound;
        const char* old;
        const char* label;
    } cases[] = {
        {Device::Keyboard, "F", "Space", "F"},
        {Device::Pad, "GamepadRightstick", "GamepadX", "Space"},
    };
    for (const auto& c : cases) {
        // Clears the previous case's binding, so the pad case starts from the keyboard's Space
        // again and expects that on the label.
        comfort().resetKeys();
        ASSERT_TRUE(comfort().rebind(c.device, "Attack", c.rebound));
        auto& gm = enter(1);
        EXPECT_EQ(keyOnButton("Canvas/BtnAttack/Face/Key/Text"), c.label);
        // Puts 5 in the hero's timer and keeps a copy. An attack shows as the timer falling below
        // 5, while a frame without one must leave it at 5 or more.
        const float timeOut = gm.hero->timeOutAttack = 5;
        hold(c.old);
        EXPECT_FALSE(game::Hero::flags().is_loopCombo) << c.old << " no longer attacks";
        EXPECT_GE(gm.hero->timeOutAttack, timeOut) << c.old << " no longer attacks";
        release(c.old);
        hold(c.rebound);
        EXPECT_TRUE(game::Hero::flags().is_loopCombo) << c.rebound;
        EXPECT_LT(gm.hero->timeOutAttack, timeOut) << c.rebound << " attacks";
        // The flags are reached without a hero instance, so a key left down here could carry its
        // combo into the next case.
        release(c.rebound);
        EXPECT_FALSE(game::Hero::flags().is_loopCombo) << c.rebound;
    }
}

TEST_F(ComfortBattleTest, WithHoldToAttackOffAHeldAttackStrikesOnce) {
    comfort().setHoldToAttack(false);
    auto& gm = enter(1);
    gm.hero->timeOutAttack = 5;
    // One frame with the key down must give both results: the timer drops below 5, yet the combo
    // flag stays off.
    hold("Space");
    EXPECT_LT(gm.hero->timeOutAttack, 5) << "the press still attacks";
    EXPECT_FALSE(game::Hero::flags().is_loopCombo) << "holding does not repeat the combo";
}

TEST_F(ComfortBattleTest, ShakesAndFlashesFollowTheirSwitches) {
    for (const bool on : {true, false}) {
        comfort().setScreenShake(on);
        comfort().setHitFlashes(on);
        auto& gm = enter(1);
        // If the clip were already current, the case with shaking on would pass without
        // playCamAnimation() having done anything.
        ASSERT_NE(gm._animatorCamera->currentState(), "cameraVibrate2");
        gm.playCamAnimation(0, "cameraVibrate2");
        game().run(0.05);
        EXPECT_EQ(gm._animatorCamera->currentState() == "cameraVibrate2", on) << "shake " << on;
        // Hidden by hand first, so that whatever activeSelf() reports after the blow was caused by
        // hit() alone.
        gm.hero->bgHitEffect->setActive(false);
        gm.hero->hit(1);
        EXPECT_EQ(gm.hero->bgHitEffect->activeSelf(), on) << "flash " << on;
    }
}

}  // namespace
