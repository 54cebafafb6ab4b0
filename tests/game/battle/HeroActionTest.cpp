// The hero's actions as the battle flow forwards them: the attack combo and
// its reset, the air spin, walking within the camera's zone, AURA.

#include <vector>

#include "HeroFixture.h"

using game::GameSave;
using game::Hero;

namespace {

// Drives the hero through attacks, jumps, skills, walking and AURA, and reads the result from the
// playing clip, the shared flags and the positions. Each test calls spawn() first, acts on the
// hero, then lets step() run game time until the clip events and timers have had their effect. The
// waits are part of what is tested, because an action started while another runs is refused.
// GameSave and Hero::flags() are shared state, so some tests set them directly.
class HeroAction : public HeroFixture {
  protected:
    /// Presses attack, records the clip it started, lets the punch end.
    std::string press(double thenWait = 0.6) {
        // The clip must be read before the wait, because by the end of it the punch may be over
        // and the hero back in idle.
        hero_->attack();
        std::string started = clip();
        step(thenWait);
        return started;
    }
};

TEST_F(HeroAction, QuickPressesRunTheComboAndStartOver) {
    spawn();
    std::vector<std::string> clips;
    // The fifth press starts punchCombo and gets 0.9 s instead of 0.6, so that it has ended when
    // the sixth press comes and that press is not refused.
    for (int i = 0; i < 6; ++i) clips.push_back(press(i == 4 ? 0.9 : 0.6));
    EXPECT_EQ(clips,
              (std::vector<std::string>{"punch1", "punch2", "punch1", "punch3", "punchCombo", "punch1"}));
}

TEST_F(HeroAction, APauseOfTwoSecondsRestartsTheCombo) {
    spawn();
    // The argument is the wait after the press, so 1.9 decides what the second press does and 2.05
    // what the third does.
    EXPECT_EQ(press(1.9), "punch1");
    EXPECT_EQ(press(2.05), "punch2") << "1.9 s after the last press: the combo goes on";
    EXPECT_EQ(press(), "punch1") << "2.05 s after the last press: it starts over";
    // The count is still 0 after the first punch of a combo, so the next press gives punch2.
    EXPECT_EQ(hero_->countCombo, 0);
    EXPECT_EQ(press(), "punch2");
}

TEST_F(HeroAction, AnAttackIsRefusedWhileAnActionRunsOrTheBattleIsPaused) {
    spawn();
    hero_->attack();
    step(0.1);
    // Comes 0.1 s into the first punch. Had it been taken, the count would have moved on from 0.
    hero_->attack();
    EXPECT_EQ(clip(), "punch1");
    EXPECT_EQ(hero_->countCombo, 0);
    step(0.6);
    // The first punch is over by now, so the pause alone must hold the attack back and leave the
    // idle clip.
    GameSave::current().gamePasue = true;
    hero_->attack();
    EXPECT_EQ(clip(), "idle");
}

TEST_F(HeroAction, AttackInTheAirIsTheAirSpin) {
    spawn();
    hero_->jump();
    EXPECT_TRUE(Hero::flags().jumping);
    step(0.3);
    hero_->attack();
    EXPECT_EQ(clip(), "sortRotation");
    // The spin ends the jump at once, without waiting for the landing.
    EXPECT_FALSE(Hero::flags().jumping);
    EXPECT_EQ(hero_->countCombo, 0) << "the air spin is no combo step";
    step(0.6);
    EXPECT_TRUE(Hero::flags().heroCanAttack);
    EXPECT_EQ(clip(), "idle");
}

TEST_F(HeroAction, HoldingAttackRepeatsTheComboAtEveryDone) {
    spawn();
    // With this flag set, the end of one punch starts the next, so a single attack() is enough to
    // reach punch2 within 0.5 s.
    Hero::flags().is_loopCombo = true;
    hero_->attack();
    step(0.5);
    EXPECT_EQ(clip(), "punch2");
    // Put back by hand, since the flags are reached through the class and not through this one
    // hero.
    Hero::flags().is_loopCombo = false;
}

TEST_F(HeroAction, ThePunchAndTheLandingOpenTheirBoxesOnlyForTheirMoment) {
    spawn();
    engine::GameObject* punch = hero_->animations->boxFake;
    engine::GameObject* land = hero_->animations->boxLand;
    hero_->attack();
    step(0.2);
    EXPECT_TRUE(punch->activeSelf());
    step(0.2);
    EXPECT_FALSE(punch->activeSelf());
    // Brings the time since the attack to 0.6 s, so the punch is over before the jump begins. The
    // landing box is then open at 0.75 s of the jump and shut at 0.95 s.
    step(0.2);
    hero_->jump();
    step(0.75);
    EXPECT_TRUE(land->activeSelf());
    step(0.2);
    EXPECT_FALSE(land->activeSelf()) << "the landing box closes when the jump is done";
    EXPECT_FALSE(Hero::flags().jumping);
}

TEST_F(HeroAction, SkillsSwitchOnTheirObjectsUntilTheyGoOffByThemselves) {
    spawn();
    struct Case {
        int third;  // 0: the second skill button
        engine::GameObject* object;
        const char* clip;
    };
    const Case cases[] = {{0, hero_->fakeMutilAtt, "skill1"},
                          {1, hero_->fakeSkill3, "skill3"},
                          {2, hero_->fakeSolray, "skill2"},
                          {3, hero_->fakeCircle, "skill4"}};
    for (const Case& c : cases) {
        if (c.third == 0) {
            hero_->skill_2();
        } else {
            // The number picks which skill skill_3() performs, so it has to be set before the
            // call. It matches neither the clip names nor the object names: 2 plays skill2 with
            // fakeSolray, 3 plays skill4 with fakeCircle.
            hero_->numSKillActive = c.third;
            hero_->skill_3();
        }
        EXPECT_EQ(clip(), c.clip);
        EXPECT_TRUE(c.object->activeSelf()) << c.clip;
        EXPECT_FALSE(Hero::flags().heroCanAttack);
        step(2.1);  // the longest, the flying shot, lasts 2 s
        EXPECT_FALSE(c.object->activeSelf()) << c.clip;
        EXPECT_TRUE(Hero::flags().heroCanAttack) << c.clip;
        EXPECT_EQ(clip(), "idle");
    }
}

TEST_F(HeroAction, WalkingStopsSixUnitsPastTheCameraZone) {
    // The fixture's camera zone runs from 2 to 30, so six units beyond it the hero must stop at 36
    // and at -4.
    spawn(28);
    hero_->moveRight();
    EXPECT_EQ(clip(), "move");
    EXPECT_TRUE(camera_->isMove);
    step(0.1);
    // Ten units a second for 0.1 s give one unit, 28 to 29.
    EXPECT_NEAR(hero_->transform().position.x, 29, 0.05);
    step(2);
    EXPECT_FLOAT_EQ(hero_->transform().position.x, 36);
    hero_->moveLeft();
    EXPECT_FLOAT_EQ(hero_->transform().rotationY, 180);
    // The 40 units from 36 to -4 take 4 s; the other 2 s show that the limit holds.
    step(6);
    EXPECT_FLOAT_EQ(hero_->transform().position.x, -4);
    hero_->idle();
    step(1);
    EXPECT_FLOAT_EQ(hero_->transform().position.x, -4);
    EXPECT_EQ(clip(), "idle");
}

TEST_F(HeroAction, NoWalkingDuringAnAttackOrAfterTheBattleEnds) {
    spawn(10);
    hero_->attack();
    hero_->moveRight();
    step(0.2);
    // Walking would have brought the hero to about 12 in 0.2 s. The tolerance leaves room for one
    // lunge of 0.3.
    EXPECT_NEAR(hero_->transform().position.x, 10, 0.31) << "only the lunge moves it";
    GameSave::current().endGame = true;
    const float x = hero_->transform().position.x;
    step(1);
    // The punch begun before the end may still finish its lunge here, hence the same tolerance.
    EXPECT_NEAR(hero_->transform().position.x, x, 0.31);
}

TEST_F(HeroAction, AuraRaisesDamagesForItsTimeThenRestoresThem) {
    spawn();
    GameSave::current().damageAtt = 133;
    hero_->dameAttackNormal = 133;
    hero_->defend = hero_->defenseBefore = 25;
    const int rotation = GameSave::current().damageRotation;
    hero_->AURA();
    // 133 plus 39 is 172, as 30 percent of 133 is 39.9 cut to 39. The defence goes from 25 to 37,
    // as half of 25 is 12.5 cut to 12. The spin damage stays as it was.
    EXPECT_EQ(GameSave::current().damageAtt, 172);
    EXPECT_EQ(hero_->defend, 37);
    EXPECT_EQ(GameSave::current().damageRotation, rotation);
    EXPECT_TRUE(hero_->is_AURA_up);
    step(1.0);
    EXPECT_TRUE(hero_->auraEffect->activeSelf());
    // AURA has now run for 15.6 s and is still up; 0.2 s later it must be over, so it ends between
    // 15.6 s and 15.8 s.
    step(14.6);
    EXPECT_TRUE(hero_->is_AURA_up);
    step(0.2);
    EXPECT_FALSE(hero_->is_AURA_up);
    EXPECT_FALSE(hero_->auraEffect->activeSelf());
    EXPECT_EQ(GameSave::current().damageAtt, 133);
    EXPECT_EQ(hero_->defend, 25);
}

TEST_F(HeroAction, AfterAuraTheVideoBonusStays) {
    // Must be set before spawn(), as the hero takes its battle values there. The fixture clears it
    // in TearDown().
    game::DataHolder::selection().watchedVideoAddStat = true;
    spawn();
    // Taken after the bonus was applied, so a restore to the plain player values would fail the
    // test.
    const int bonusAtt = GameSave::current().damageAtt, bonusDef = hero_->defend;
    hero_->AURA();
    step(16);
    EXPECT_EQ(GameSave::current().damageAtt, bonusAtt);
    EXPECT_EQ(hero_->defend, bonusDef);
}

TEST_F(HeroAction, TheLongSpinOpensTheSpinBoxAndLetsTheHeroWalk) {
    spawn(10);
    hero_->skill_rotation();
    EXPECT_EQ(clip(), "longRotation");
    EXPECT_TRUE(Hero::flags().is_longRotation);
    hero_->moveRight();
    step(0.5);
    EXPECT_TRUE(hero_->animations->boxRotation->activeSelf());
    // Half a second at ten units a second leads to about 15, so passing 14 proves real walking and
    // not a lunge.
    EXPECT_GT(hero_->transform().position.x, 14);
    step(3.3);
    EXPECT_FALSE(Hero::flags().is_longRotation);
    EXPECT_FALSE(hero_->animations->boxRotation->activeSelf());
    EXPECT_TRUE(Hero::flags().heroCanAttack);
}

TEST_F(HeroAction, EachPunchLungesUnlessFarAheadOfTheCamera) {
    spawn(10);
    hero_->attack();
    step(0.2);
    EXPECT_FLOAT_EQ(hero_->transform().position.x, 10) << "the lunge waits 0.3 s";
    step(0.4);
    EXPECT_NEAR(hero_->transform().position.x, 10.3, 1e-3);
    // Puts the camera eight units behind the hero. At the first punch both stood at 10 and the
    // lunge took place; now the same attack must leave the hero at 10.3.
    camera_->transform().position.x = 10.3f - 8;
    hero_->attack();
    step(0.6);
    EXPECT_NEAR(hero_->transform().position.x, 10.3, 1e-3);
}

TEST_F(HeroAction, AHeavyBlowKnocksBackExceptDuringTheSpin) {
    spawn(10);
    camera_->isMove = true;
    hero_->superHit(8);
    step(0.4);
    // The hero moves half a unit from 10, away from the 8 that was passed in, and the camera's
    // isMove is switched off.
    EXPECT_NEAR(hero_->transform().position.x, 10.5, 1e-3);
    EXPECT_FALSE(camera_->isMove);
    // Set again so the second blow has something to clear; during the spin neither it nor the
    // position may change.
    camera_->isMove = true;
    hero_->skill_rotation();
    hero_->superHit(12);
    step(0.4);
    EXPECT_NEAR(hero_->transform().position.x, 10.5, 1e-3);
    EXPECT_TRUE(camera_->isMove);
}

}  // namespace
