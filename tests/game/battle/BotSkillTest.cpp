// The bot uses a learned skill where it helps: the spin only in a crowd
// (it hits each enemy once while the hero cannot punch), the pet as soon
// as it is ready with enemies on the field, wherever they stand.

#include "BattleFixture.h"
#include "game/battle/flow/BattleBot.h"
#include "game/battle/pet/PetAnimation.h"
#include "game/data/ButtonTimeCountDown.h"
#include "game/skills/SkillData.h"

namespace {

class BotSkillTest : public BattleFixture {
  protected:
    /// A battle of `grunts` Grunts in the first turn with TORNADO and SUMMON
    /// learned, the turn started and every skill ready.
    game::GameManager& battle(int grunts) {
        data().skillData->getASkill("TORNADO")->level = 1;
        data().skillData->getASkill("SUMMON")->level = 1;
        addLevel("9-1", {"Grunt", std::to_string(grunts), "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
        game::GameManager& gm = enter(1);
        startTurn(gm);
        for (auto* button : gm.btnTimeCountDowns)
            if (button) button->ratio = 0;
        return gm;
    }
    /// The first `near` enemies on the field stand `dx` from the hero, the
    /// others far beyond the spin.
    void gather(game::GameManager& gm, int near, float dx) {
        const auto hero = gm.hero->transform().worldPosition();
        for (size_t i = 0; i < gm.enemiesPlaying.size(); ++i)
            gm.enemiesPlaying[i]->transform().setWorldPosition(
                {hero.x + (static_cast<int>(i) < near ? dx : 12.0f), hero.y, 0});
    }
    /// One frame of the bot: what it does is applied by the step after.
    void botFrame(game::GameManager& gm) {
        bot_.act(gm);
        game().run(engine::Time::fixedStep);
    }

    game::BattleBot bot_;
};

TEST_F(BotSkillTest, TheSpinIsForACrowdNeverForOneEnemy) {
    struct Case {
        int enemies;
        bool spins;
    };
    constexpr int crowd = game::BattleBot::spinCrowd;
    for (const Case c : {Case{1, false}, Case{crowd - 1, false}, Case{crowd, true}}) {
        game::GameManager& gm = battle(12);
        for (int wait = 0; wait < 40 && onField() < crowd; ++wait) game().run(0.25);  // they come one by one
        ASSERT_GE(onField(), crowd);
        gather(gm, c.enemies, 0.8f);
        gm.btnTimeCountDowns[0]->ratio = 0;
        bool spun = false;
        for (int frame = 0; frame < 10 && !spun; ++frame) {
            botFrame(gm);
            spun = game::Hero::flags().is_longRotation;
        }
        EXPECT_EQ(spun, c.spins) << c.enemies << " enemies at the hero's side";
    }
}

TEST_F(BotSkillTest, ThePetComesWhenReadyHoweverFarTheEnemies) {
    game::GameManager& gm = battle(1);
    for (int wait = 0; wait < 40 && onField() < 1; ++wait) game().run(0.25);
    ASSERT_EQ(onField(), 1);
    gather(gm, 1, 12);  // far beyond a punch: the bot walks toward it
    ASSERT_FALSE(gm._petAnim->rigRoot().activeSelf());
    botFrame(gm);
    EXPECT_TRUE(gm._petAnim->rigRoot().activeSelf()) << "the pet flies in";
    EXPECT_GT(gm.btnTimeCountDowns[3]->ratio, 0) << "its button recharges";
}

}  // namespace
