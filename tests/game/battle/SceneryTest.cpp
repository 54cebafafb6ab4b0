// The place a battle is fought in and how its blows are shown: each
// chapter's own place, the day running through its levels, the boss's light,
// the parallax of the layers, the flash, the pause of a finishing blow and
// the camera's shake, with the player's switches for the flash and the shake.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "BattleFixture.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SoftwareRaster.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/flow/BattleContext.h"
#include "game/battle/scenery/BattleImpacts.h"
#include "game/battle/scenery/BossLight.h"
#include "game/battle/scenery/HitFlash.h"
#include "game/battle/scenery/HitPause.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/session/GameSession.h"

namespace {

/// The world's picture of a frame as a share of pixels per colour bin
/// (three bits of each channel).
using Histogram = std::array<double, 512>;

double distance(const Histogram& a, const Histogram& b) {
    double d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
    return d / 2;  // 0: the same colours, 1: none in common
}

class SceneryTest : public BattleFixture {
  protected:
    game::GameManager& fight(int map, int level) { return enter(level, false, map); }

    /// The world as the window would draw it now, without the screen's widgets.
    Histogram worldColours() {
        const engine::RenderFrame& frame = game().collectFrame();
        engine::SoftwareRaster raster;
        raster.resize(static_cast<int>(frame.canvasWidth), static_cast<int>(frame.canvasHeight));
        raster.clear(frame.clearColor);
        for (const engine::DrawItem& item : frame.items())
            if (!item.isText && item.space == engine::Space::World) raster.mesh(raster.bounds(), item, frame);
        Histogram bins{};
        const int count = raster.width() * raster.height();
        for (int i = 0; i < count; ++i) {
            const uint32_t p = raster.pixels()[i];
            bins[((p >> 21) & 7) << 6 | ((p >> 13) & 7) << 3 | ((p >> 5) & 7)] += 1.0 / count;
        }
        return bins;
    }

    double brightness(const Histogram& h) {
        double sum = 0;
        for (size_t i = 0; i < h.size(); ++i)
            sum += h[i] * static_cast<double>((i >> 6) + ((i >> 3) & 7) + (i & 7));
        return sum / 21;
    }

    game::Enemies& firstOnField(game::GameManager& gm) {
        startTurn(gm);
        game().run(1);
        return *gm.enemiesPlaying.front();
    }

    /// The hero's sword lands on `enemy` with a blow that kills.
    void finishWithTheSword(game::Enemies& enemy) {
        game::GameSave::current().damageAtt = 100000000;
        engine::GameObject& sword = game().engine().scenes().activeScene()->createObject("Sword");
        sword.setTag("heroAtt");
        enemy.onTriggerEnter(sword);
    }

    /// How many times the frame draws `enemy`'s figure in plain white.
    int whiteFigures(game::Enemies& enemy) {
        const auto* skeleton = enemy.gameObject().getComponentInChildren<engine::SkeletonAnimation>();
        engine::MeshItem figure;
        skeleton->appendMesh(figure, skeleton->placement());
        int count = 0;
        for (const engine::DrawItem& item : game().collectFrame().items()) {
            if (item.isText || item.mesh.vertices.size() != figure.vertices.size()) continue;
            count += std::all_of(
                item.mesh.vertices.begin(), item.mesh.vertices.end(), [](const engine::Vertex& v) {
                    return v.color.r == 255 && v.color.g == 255 && v.color.b == 255 && v.color.a > 0;
                });
        }
        return count;
    }

    float whiteness(game::Enemies& enemy) {
        return enemy.gameObject().getComponentInChildren<game::HitFlash>()->whiteness();
    }
};

TEST_F(SceneryTest, EachChapterIsItsOwnPlaceAndItsLevelsRunThroughTheDay) {
    fight(1, 1);
    const Histogram morning = worldColours();
    fight(1, 20);
    const Histogram dusk = worldColours();
    fight(2, 1);
    const Histogram pass = worldColours();
    fight(2, 20);
    const Histogram night = worldColours();
    // Different places: most of the picture changes colour.
    EXPECT_GT(distance(morning, pass), 0.6);
    EXPECT_GT(distance(dusk, night), 0.6);
    // The same place later in the day: the light changes, and it darkens.
    EXPECT_GT(distance(morning, dusk), 0.4);
    EXPECT_LT(brightness(dusk), brightness(morning) - 0.05);
    EXPECT_LT(brightness(night), brightness(pass) - 0.15);
}

TEST_F(SceneryTest, TheLayersTrailTheCameraByTheirOwnShares) {
    auto& gm = fight(1, 1);
    const auto& layers = gm.cam->layers;
    ASSERT_EQ(layers.size(), 3u);  // the sky, the near range, the props in front
    std::vector<float> before;
    for (const auto& p : layers) before.push_back(p.layer->transform().position.x);
    const float farBefore = gm.cam->layerBG2->transform().position.x;
    const float camBefore = gm.cam->transform().position.x;
    gm.hero->transform().position.x = 12;
    game().run(3);
    const float moved = gm.cam->transform().position.x - camBefore;
    ASSERT_GT(moved, 3);
    EXPECT_NEAR(gm.cam->layerBG2->transform().position.x - farBefore, moved / 2, 1e-3);
    const float sky = layers[0].layer->transform().position.x - before[0];
    const float near = layers[1].layer->transform().position.x - before[1];
    const float fore = layers[2].layer->transform().position.x - before[2];
    // The further a layer, the more of the camera's travel it follows; the
    // props in front pass the other way.
    EXPECT_GT(sky, moved / 2 + 1);
    EXPECT_LT(sky, moved);
    EXPECT_GT(near, 0.5f);
    EXPECT_LT(near, moved / 2 - 0.5f);
    EXPECT_LT(fore, -0.5f);
}

TEST_F(SceneryTest, TheLightChangesWhenTheBossEntersAndOnlyThen) {
    addLevel("9-3", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Brute", "1", "3"});
    auto& gm = fight(9, 3);
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(gm.bossLight->strength(), 0) << "turn " << turn + 1;
        startTurn(gm);
        game().run(1);
        EXPECT_EQ(gm.bossLight->strength(), 0) << "turn " << turn + 1;
        kill(1);
    }
    ASSERT_TRUE(gm.listBoss.empty());  // the boss has entered
    const Histogram entering = worldColours();
    game().run(game::BossLight::fadeSeconds + 0.1);
    EXPECT_EQ(gm.bossLight->strength(), 1);
    EXPECT_GT(distance(entering, worldColours()), 0.3);
}

TEST_F(SceneryTest, ALevelWithoutABossKeepsItsLight) {
    addLevel("9-1", {"Grunt", "1", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = fight(9, 1);
    for (int turn = 0; turn < 3; ++turn) {
        startTurn(gm);
        game().run(1);
        kill(1);
    }
    game().run(3);
    EXPECT_EQ(gm.bossLight->strength(), 0);
}

TEST_F(SceneryTest, ABlowFlashesTheEnemyAndSparksWhereItLands) {
    addLevel("9-1", {"Brute", "2", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = fight(9, 1);
    game::Enemies& enemy = firstOnField(gm);
    EXPECT_EQ(whiteness(enemy), 0);
    EXPECT_EQ(whiteFigures(enemy), 0);
    enemy.hit(1);
    game().run(engine::Time::fixedStep);
    EXPECT_GT(whiteness(enemy), 100);
    EXPECT_EQ(whiteFigures(enemy), 1);  // drawn over itself
    EXPECT_EQ(gm.impacts->showing(game::BattleImpacts::Kind::Spark), 1);
    EXPECT_EQ(game().engine().time().timeScale(), 1);  // a blow that does not kill does not stop the time
    game().run(game::HitFlash::seconds + 0.05);
    EXPECT_EQ(whiteness(enemy), 0);
    EXPECT_EQ(whiteFigures(enemy), 0);
    EXPECT_EQ(gm.impacts->showing(game::BattleImpacts::Kind::Spark), 0);
}

TEST_F(SceneryTest, AFinishingBlowHoldsTheTimeForAFewFramesAndBurstsTheBody) {
    addLevel("9-1", {"Grunt", "2", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = fight(9, 1);
    game::Enemies& enemy = firstOnField(gm);
    finishWithTheSword(enemy);
    EXPECT_EQ(whiteness(enemy), 0);  // the kill bursts instead of flashing
    for (int frame = 0; frame < game::HitPause::frames - 1; ++frame) {
        game().run(engine::Time::fixedStep);
        EXPECT_EQ(game().engine().time().timeScale(), game::HitPause::heldScale) << "frame " << frame;
    }
    game().run(2 * engine::Time::fixedStep);
    EXPECT_EQ(game().engine().time().timeScale(), 1);
    EXPECT_EQ(gm.impacts->showing(game::BattleImpacts::Kind::Burst), 1);
    game().run(0.5);
    EXPECT_EQ(gm.impacts->showing(game::BattleImpacts::Kind::Dust), 1);  // the body has landed
}

TEST_F(SceneryTest, TheHeroLandingFromAJumpRaisesDust) {
    auto& gm = fight(1, 1);
    gm.hero->jump();
    game().run(0.5);  // in the air
    EXPECT_EQ(gm.impacts->showing(game::BattleImpacts::Kind::Dust), 0);
    game().run(0.45);  // down
    EXPECT_EQ(gm.impacts->showing(game::BattleImpacts::Kind::Dust), 1);
}

TEST_F(SceneryTest, AKillThatIsNoBlowOfTheHeroDoesNotHoldTheTime) {
    addLevel("9-1", {"Grunt", "2", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = fight(9, 1);
    firstOnField(gm).hit(100000000);  // the tutorial's clock ends the field so
    game().run(engine::Time::fixedStep);
    EXPECT_EQ(game().engine().time().timeScale(), 1);
}

TEST_F(SceneryTest, APauseDuringTheHoldIsNotUndone) {
    addLevel("9-1", {"Grunt", "2", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = fight(9, 1);
    finishWithTheSword(firstOnField(gm));
    game().engine().time().setTimeScale(0);  // the pause popup opens
    game().run(10 * engine::Time::fixedStep);
    EXPECT_EQ(game().engine().time().timeScale(), 0);
}

TEST_F(SceneryTest, HeavyBlowsShakeTheView) {
    auto& gm = fight(1, 1);
    const engine::Vec3 still = gm.cam->transform().position;
    gm._animatorCamera->play("cameraVibrate4");
    float furthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        game().run(engine::Time::fixedStep);
        const engine::Vec3 at = gm.cam->transform().position;
        furthest = std::max(furthest, std::fabs(at.x - still.x) + std::fabs(at.y - still.y));
    }
    EXPECT_GT(furthest, 0.1f);
    game().run(1);
    EXPECT_NEAR(gm.cam->transform().position.x, still.x, 1e-3);  // back at rest once it has played
    EXPECT_NEAR(gm.cam->transform().position.y, still.y, 1e-3);
}

TEST_F(SceneryTest, ThePlayersSwitchesTurnTheShakeAndTheFlashOff) {
    game().session().comfort.setScreenShake(false);
    game().session().comfort.setHitFlashes(false);
    addLevel("9-1", {"Brute", "2", "1"}, {"Grunt", "1", "1"}, {"Grunt", "1", "1"});
    auto& gm = fight(9, 1);
    game::Enemies& enemy = firstOnField(gm);
    const engine::Vec3 still = gm.cam->transform().position;
    gm.playCamAnimation(0, "cameraVibrate4");
    enemy.hit(1);
    for (int frame = 0; frame < 20; ++frame) {
        game().run(engine::Time::fixedStep);
        EXPECT_EQ(whiteness(enemy), 0);
        EXPECT_EQ(gm.cam->shake.x, 0);
        EXPECT_EQ(gm.cam->shake.y, 0);
        EXPECT_NEAR(gm.cam->transform().position.y, still.y, 0.01);
    }
}

}  // namespace
