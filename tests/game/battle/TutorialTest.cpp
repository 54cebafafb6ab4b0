// The tutorial battle's clock, the tutorial overlay's steps and the camera
// follower's bounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "BattleFixture.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/result/Timer.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/battle/tutorial/GamePausePopup.h"
#include "game/battle/tutorial/TutorialGamePlay.h"
#include "game/session/GameSession.h"

namespace {

// Runs the battle clock, the tutorial overlay, the camera follower and the pause popup, and checks
// what the player would see or hear. The battle tests add a small level, enter it and let the game
// run for slightly more than whole seconds, so each expected tick has safely happened when
// `timeCount` is read. The overlay and camera tests need no battle: they build their objects by
// hand and call the component directly. The pause tests go from a key press or a slider through
// the stored volume to the audio output.
class TutorialBattleTest : public BattleFixture {};

// The clock goes from 17 to 16, 15 and 14 over the three runs. At 15 and again at 14, whatever is
// on the field dies. The first turn has ten Grunts, so there are still some to release after the
// first deaths.
TEST_F(TutorialBattleTest, FromFifteenSecondsLeftEveryTickEndsWhatIsOnTheField) {
    addLevel("9-1", {"Grunt", "10", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1, true);
    ASSERT_FALSE(gm.tutorialDone);
    gm.startGame();
    gm.timer->startTimeCountDown(17);
    game().run(1.02);  // 16 s left: nothing happens
    ASSERT_GE(onField(), 1);
    // This has to be a copy, because `enemiesPlaying` changes as enemies die and others are
    // released. It lets the test tell the ones the tick found from the ones that came because of
    // it.
    const std::vector<game::Enemies*> before = gm.enemiesPlaying;
    game().run(1);  // 15 s left: the field as the tick found it is ended
    for (auto* enemy : before) EXPECT_TRUE(enemy->isDie);
    auto* pulse = gm.timer->timeOut->getComponent<engine::FrameAnimator>();
    EXPECT_TRUE(gm.timer->timeOut->activeSelf() && pulse->enabled()) << "TIME OUT! shows and pulses";
    for (auto* enemy : gm.enemiesPlaying) EXPECT_EQ(std::count(before.begin(), before.end(), enemy), 0);
    ASSERT_GE(onField(), 1);  // the deaths released more: they live until the next tick
    const std::vector<game::Enemies*> released = gm.enemiesPlaying;
    game().run(1);
    for (auto* enemy : released) EXPECT_TRUE(enemy->isDie);
    EXPECT_EQ(gm.timer->timeCount, 14);
    game().run(0.3);
    EXPECT_FALSE(pulse->enabled()) << "its pulse switched its animator off at its end";
}

// The counts are taken relative to `at`, so the test does not depend on the clock's value after
// entering. Three ticks give at + 3, the stopped clock stays there for two seconds, and one tick
// after the continue gives at + 4, which shows that the count is not restarted.
TEST_F(TutorialBattleTest, ANormalBattleClockCountsUpFromTheIntro) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    const int at = gm.timer->timeCount;
    game().run(3.01);
    EXPECT_EQ(gm.timer->timeCount, at + 3);
    gm.timer->endTimeCountDown();
    game().run(2);
    EXPECT_EQ(gm.timer->timeCount, at + 3);
    gm.timer->OnContinueTime();  // a continue carries the count on
    game().run(1.01);
    EXPECT_EQ(gm.timer->timeCount, at + 4);
}

// Covers both edges of each half minute. The limit of 2:00 is 120 s, so its hint appears at 90 and
// is gone at 120; 3:30 is 210 s, which gives 180 and 210.
TEST_F(TutorialBattleTest, TheClockShowsTheNextStarLimitInItsLastHalfMinute) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    engine::Text* hint = gm.timer->starHint;
    ASSERT_NE(hint, nullptr);
    // Three stars under 2:00 and two under 3:30, as the result grades.
    const struct {
        int shown;         // the clock's seconds after the tick
        const char* text;  // empty: hidden
    } cases[] = {{89, ""},  {90, "3 stars under 2:00"},  {119, "3 stars under 2:00"}, {120, ""},
                 {179, ""}, {180, "2 stars under 3:30"}, {209, "2 stars under 3:30"}, {210, ""}};
    for (const auto& c : cases) {
        // Starting one below the wanted value makes a real tick bring the clock to it, since it is
        // the tick that updates the hint. Continuing the clock each time keeps exactly one tick
        // inside the 1.01 s run.
        gm.timer->timeCount = c.shown - 1;
        gm.timer->OnContinueTime();
        game().run(1.01);
        ASSERT_EQ(gm.timer->timeCount, c.shown);
        const bool visible = *c.text != 0;
        EXPECT_EQ(hint->gameObject().activeSelf(), visible) << c.shown << " s";
        if (visible) {
            EXPECT_EQ(hint->text, c.text) << c.shown << " s";
        }
    }
}

// The hint must react to the hero walking, not to time passing, so a second of standing still
// comes first. The walk to the left at the end checks that more movement does not bring it back.
TEST_F(TutorialBattleTest, TheMoveHintStandsUntilTheHeroWalksByKeyThenStaysHidden) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1, true);
    auto* overlay = gm.tutorialGroup->getComponent<game::TutorialGamePlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->ready();
    engine::GameObject* hint = overlay->handGamePlay;
    game().run(1);
    ASSERT_TRUE(hint->activeSelf()) << "standing still leaves the hint up";
    auto& input = *game().engine().service<engine::Input>();
    input.setKey("Right", true);
    game().run(0.5);
    input.setKey("Right", false);
    game().run(0.1);
    EXPECT_FALSE(hint->activeSelf()) << "walking with the arrow key did what the hint asks";
    input.setKey("Left", true);
    game().run(0.5);
    input.setKey("Left", false);
    EXPECT_FALSE(hint->activeSelf());
}

class TutorialOverlayTest : public GameFixture {
  protected:
    // The index in `canvases` is what the expected lists refer to: 0 joystick, 1 attack, 2 jump, 3
    // to 5 skills, 6 dragon, 7 `AURA`. The `ask` callback is replaced to keep the question and its
    // answer, so the test can confirm by itself. The timer is never handed to the overlay, which
    // has to reach it on its own.
    void SetUp() override {
        GameFixture::SetUp();
        auto& scene = *game().engine().scenes().activeScene();
        auto& root = scene.createObject("Overlay");
        for (size_t i = 0; i < canvases.size(); ++i)
            canvases[i] = &root.createChild("C" + std::to_string(i)).addComponent<engine::Canvas>();
        overlay = &root.addComponent<game::TutorialGamePlay>();
        overlay->joystick = canvases[0];
        overlay->btnAtt = canvases[1];
        overlay->btnJump = canvases[2];
        overlay->btnSkill1 = canvases[3];
        overlay->btnSkill2 = canvases[4];
        overlay->btnSkill3 = canvases[5];
        overlay->btnDragon = canvases[6];
        overlay->AURA = canvases[7];
        overlay->ask = [this](const std::string& q, std::function<void()> ok) {
            question = q;
            answer = std::move(ok);
        };
        timer = &scene.createObject("Clock").addComponent<game::Timer>();
    }
    // A control counts as lifted when its sorting order is exactly 10. Returning all lifted
    // indices also reveals a group that was not lowered again.
    std::vector<int> raised() const {
        std::vector<int> r;
        for (size_t i = 0; i < canvases.size(); ++i)
            if (canvases[i]->sortingOrder() == 10) r.push_back(static_cast<int>(i));
        return r;
    }

    std::array<engine::Canvas*, 8> canvases{};
    game::TutorialGamePlay* overlay = nullptr;
    game::Timer* timer = nullptr;
    std::string question;
    std::function<void()> answer;
};

// Eight states are each checked before a tap. Nothing is lifted at first, then one group at a
// time, with the three skills together, and then nothing again. Only the eighth tap asks the
// question, and answering it hides the overlay and starts the clock at 180.
TEST_F(TutorialOverlayTest, EachTapLiftsOneGroupOfControlsThenAsksIfReady) {
    overlay->tutorial();
    const std::vector<std::vector<int>> expected = {{}, {0}, {1}, {2}, {3, 4, 5}, {6}, {7}, {}};
    for (size_t step = 0; step < expected.size(); ++step) {
        EXPECT_EQ(raised(), expected[step]) << "step " << step;
        EXPECT_TRUE(question.empty()) << "step " << step;
        overlay->touchToContinue();
    }
    EXPECT_EQ(question, "Are you ready?");
    answer();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(timer->timeCount, 180);
    EXPECT_TRUE(timer->ticking());
}

// The camera starts at 10. With a smoothing of 1 it reaches the hero at 13 in a single call, so
// the far layer moves by 3 / 2 = 1.5. Heroes at 40 and -20 lie outside the zone and leave the
// camera at 14.5 and 2, with y and z untouched.
TEST(CameraFollowTest, HeldAtTheRightBoundWhileTheFarLayerTrailsByHalf) {
    engine::Engine engine(
        std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 1, 1, 0, 0, 0)), 1);
    engine.scenes().registerScene("Test", [](engine::Scene&) {});
    auto& scene = engine.scenes().loadScene("Test");
    auto& hero = scene.createObject("Hero");
    auto& far = scene.createObject("Far");
    auto& camera = scene.createObject("Camera");
    camera.transform().position = {10, 2, -10};
    auto& follow = camera.addComponent<game::CameraFollow>();
    follow.target = &hero;
    follow.layerBG2 = &far;
    follow.smoothSpeed = 1;  // jump straight to the target
    follow.zoneLeft = 2;
    follow.zoneRight = 14.5f;
    hero.transform().position = {13, 0, 0};
    follow.follow();
    EXPECT_FLOAT_EQ(camera.transform().position.x, 13);
    EXPECT_FLOAT_EQ(far.transform().position.x, 1.5f);  // half of the camera's 3
    hero.transform().position = {40, 0, 0};
    follow.follow();
    EXPECT_EQ(camera.transform().position, (engine::Vec3{14.5f, 2, -10}));
    hero.transform().position = {-20, 0, 0};
    follow.follow();
    EXPECT_FLOAT_EQ(camera.transform().position.x, 2);
}

}  // namespace

namespace {

class TutorialPauseTest : public BattleFixture {
  protected:
    // One frame with the key down and one with it up make a complete press. Without the second
    // frame the next call could look like the same key still being held.
    void tapEscape() {
        auto* input = game().engine().service<engine::Input>();
        input->setKey("Escape", true);
        game().run(1.0 / 60);
        input->setKey("Escape", false);
        game().run(1.0 / 60);
    }
};

// Follows one slider change along its whole path: the listeners are told once, the value is
// stored, and the next click sound is played at it. Tapping the centre gives 0.5, and setting the
// value from code must notify as well, which brings `changes` to 2.
TEST_F(TutorialPauseTest, MovingTheSoundSliderTellsEveryoneAndTheEffectsFollow) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    int changes = 0;
    const engine::Connection counting = game::GameSession::current().volumeChange.add([&] { ++changes; });
    tapEscape();
    auto* popup = gm.popupGamePause->getComponent<game::GamePausePopup>();
    ASSERT_TRUE(gm.popupGamePause->activeSelf());

    // A person taps the middle of the sound slider.
    ASSERT_TRUE(
        engine::tapCentre(*game().engine().service<engine::Input>(), popup->sliderSound->gameObject()));
    game().run(1.0 / 60);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(game::Prefs::store().getFloat("SOUND_VOLUME"), 0.5f);
    auto& audio = dynamic_cast<engine::NullAudioBackend&>(*game().engine().service<engine::AudioBackend>());
    // Forgets the sounds recorded so far, so the single entry expected next can only be the click.
    audio.clearPlays();
    gm.playAudioClick();
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_FLOAT_EQ(audio.plays()[0].volume, 0.5f);

    popup->sliderSound->setValue(0);  // dragged to the left end
    EXPECT_EQ(changes, 2);
    gm.playAudioClick();
    EXPECT_EQ(audio.plays().size(), 1u) << "nothing plays at sound volume 0";
}

// The sliders and the second Escape have to work while the time scale is 0, or the player could
// not get out of the pause. Music is checked on the playing source too, as a new volume must reach
// a track that is already running.
TEST_F(TutorialPauseTest, EscapePausesTheSlidersAreStoredAndEscapeResumes) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = enter(1);
    tapEscape();
    game().run(0.1);
    EXPECT_EQ(game().engine().time().timeScale(), 0);
    auto* popup = gm.popupGamePause->getComponent<game::GamePausePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(gm.popupGamePause->activeSelf());
    popup->sliderMusic->setValue(0.25f);
    popup->sliderSound->setValue(0.75f);
    EXPECT_FLOAT_EQ(game::Prefs::store().getFloat("MUSIC_VOLUME"), 0.25f);
    EXPECT_FLOAT_EQ(game::Prefs::store().getFloat("SOUND_VOLUME"), 0.75f);
    EXPECT_FLOAT_EQ(gm.bgAudio->volume(), 0.25f);
    tapEscape();
    game().run(0.5);
    EXPECT_EQ(game().engine().time().timeScale(), 1);
    EXPECT_FALSE(gm.popupGamePause->activeSelf());
}

}  // namespace
