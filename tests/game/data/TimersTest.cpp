/*
 * Runs the countdown components on real scene objects and reads the text and fill they leave
 * behind. The components take their settings from public fields when their object becomes active,
 * so most tests deactivate the object, add the component, fill the fields and activate it last.
 * After that, time passes in seconds with game().run or in single steps with frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ButtonTimeCountDown.h"
#include "game/data/SimpleTimer.h"
#include "tests/game/GameFixture.h"

class TimersTest : public GameFixture {
  protected:
    engine::GameObject& object(const char* name) {
        return game().engine().scenes().activeScene()->createObject(name);
    }
    // Counts engine steps and not seconds, for checks that depend on exactly one step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) game().engine().step();
    }
};

TEST_F(TimersTest, CountdownShowsEachSecondThenHidesItself) {
    auto& obj = object("Offer");
    auto& text = obj.addComponent<engine::Text>();
    obj.setActive(false);
    auto& timer = obj.addComponent<game::SimpleTimer>();
    timer._timeText = &text;
    timer._startTimeSeconds = 2;
    // Activation alone writes the start value; no time has run when the text is read.
    obj.setActive(true);
    EXPECT_EQ(text.text, "00:00:02");
    game().run(1);
    EXPECT_EQ(text.text, "00:00:01");
    game().run(1);
    // Zero stays visible for a second: the object hides on the tick after 00:00:00, so a start
    // value of 2 takes three seconds.
    EXPECT_EQ(text.text, "00:00:00");
    EXPECT_TRUE(obj.activeSelf());
    game().run(1);
    EXPECT_FALSE(obj.activeSelf());
}

TEST_F(TimersTest, TimerHiddenAndShownAgainGoesOnTicking) {
    auto& obj = object("Offer");
    auto& text = obj.addComponent<engine::Text>();
    auto& timer = obj.addComponent<game::SimpleTimer>();
    timer._timeText = &text;
    obj.setActive(false);  // built on a live object, then hidden until the offer shows
    game().run(1.5);
    obj.setActive(true);
    // Sets 3599 seconds on a timer that is already active, and the text follows at once.
    timer.SetStartTimeSeconds(59 * 60 + 59);
    EXPECT_EQ(text.text, "00:59:59");
    game().run(1);
    EXPECT_EQ(text.text, "00:59:58");
    // The three hidden seconds do not count, so 58 less the two shown seconds gives 56. A tick
    // left over from before the hiding would count down alongside the new one and give 54.
    obj.setActive(false);
    game().run(3);
    obj.setActive(true);
    game().run(2);
    EXPECT_EQ(text.text, "00:59:56");  // one tick a second while shown, never two
}

TEST_F(TimersTest, TimerStartsFromAStoredEndMoment) {
    // 3725 is 3600 + 2 * 60 + 5, hence 01:02:05 below. The timer works out what is left from the
    // stored end and the clock, which does not move before the activation.
    const auto end = game().engine().clock().now().addSeconds(3725);
    store().setString("OFFER-END", std::to_string(end.toBinary()));
    auto& obj = object("Offer");
    auto& text = obj.addComponent<engine::Text>();
    obj.setActive(false);
    auto& timer = obj.addComponent<game::SimpleTimer>();
    timer._timeText = &text;
    timer._isInitPref = true;
    timer._prefKey = "OFFER-END";
    timer._formatString = "Ends in {0}";
    obj.setActive(true);
    EXPECT_EQ(text.text, "Ends in 01:02:05");
}

TEST_F(TimersTest, CooldownFillShrinksToEmptyWithTenthsShown) {
    auto& obj = object("SkillButton");
    auto& fill = obj.addComponent<engine::Image>();
    auto& label = obj.createChild("Label").addComponent<engine::Text>();
    obj.setActive(false);
    auto& cooldown = obj.addComponent<game::ButtonTimeCountDown>();
    cooldown.time = 5;
    cooldown.img = &fill;
    cooldown.txt = &label;
    obj.setActive(true);
    EXPECT_EQ(fill.fillAmount, 0);  // nothing running at first
    EXPECT_EQ(label.text, "");

    cooldown.restart();
    frames(1);
    // Five seconds are 300 steps of 1/60 s, so one step takes 1/300 off the full image.
    EXPECT_NEAR(fill.fillAmount, 1 - 1.0 / 300, 1e-4);
    // With the single step before it, 5 - 2.6 - 1/60 leaves about 2.383 seconds: 2.4 as text and
    // about 0.477 as ratio.
    game().run(2.6);
    EXPECT_EQ(label.text, "2.4");
    EXPECT_NEAR(cooldown.ratio, (5 - 2.6 - 1.0 / 60) / 5, 1e-3);
    // Three seconds are more than what is left, so this also shows that the ratio stops at 0 and
    // does not go negative.
    game().run(3);
    EXPECT_EQ(cooldown.ratio, 0);
    EXPECT_EQ(fill.fillAmount, 0);
    // The last step lands on or past the end: cleared, or 0.0 when exactly on it.
    EXPECT_TRUE(label.text.empty() || label.text == "0.0") << label.text;
}
