#pragma once

#include <string>

#include "../GameFixture.h"
#include "engine/anim/RigClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/hero/HeroAnimationsControl.h"
#include "game/battle/hero/HeroBuilder.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/player/PlayerData.h"
#include "game/skills/SkillData.h"

/// A bare battle scene with the built hero, an idle battle flow (created but
/// never started, so no intro or enemies run) and a camera follower with the
/// first turn's bounds. The tutorial battle is marked done unless a test asks
/// for the first battle.
class HeroFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::GameSave::setPrefsInt("theFirstGamePlay", 1);
        game().engine().scenes().registerScene("HeroTest", [](engine::Scene&) {});
        scene_ = &game().engine().scenes().loadScene("HeroTest");
    }
    void TearDown() override {
        game::DataHolder::selection().watchedVideoAddStat = false;
        GameFixture::TearDown();
    }

    /// Builds the hero at x = `x` and runs one frame so it reads its battle-start values.
    game::Hero& spawn(float x = 10) {
        engine::GameObject& flowObject = scene_->createObject("Flow");
        flowObject.setActive(false);
        flow_ = &flowObject.addComponent<game::GameManager>(game().session().battleContext());
        flow_->tutorialDone = game::GameSave::getPrefsInt("theFirstGamePlay") != 0;
        camera_ = &scene_->createObject("Camera").addComponent<game::CameraFollow>();
        camera_->zoneLeft = 2;
        camera_->zoneRight = 30;
        camera_->isMove = false;
        camera_->transform().position = {x, 2, -10};
        hero_ = &game::buildHero(*scene_, game().session().battleContext(), {x, 0, 0});
        hero_->_gameManager = flow_;
        hero_->animations->_gameManager = flow_;
        step();
        return *hero_;
    }

    void step(double seconds = 1.0 / 60) { game().run(seconds); }

    /// The clip the hero's art plays now.
    std::string clip() const {
        const engine::RigClip* playing = hero_->animations->state->state().clip();
        return playing ? playing->name : "";
    }

    game::PlayerData& player() { return *data().playerData; }
    game::SkillData& skills() { return *data().skillData; }
    void learn(const std::string& code, int level) { skills().getASkill(code)->level = level; }

    engine::Scene* scene_ = nullptr;
    game::GameManager* flow_ = nullptr;
    game::CameraFollow* camera_ = nullptr;
    game::Hero* hero_ = nullptr;
};
