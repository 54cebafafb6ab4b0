#pragma once

#include "../GameFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/enemies/EnemyTemplates.h"
#include "game/battle/hero/Hero.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/GameAssets.h"
#include "game/data/Runtime.h"

/// A run standing in an empty scene of its own, with a hero and helpers to
/// make enemies from the real templates, outside any battle flow.
class EnemyFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        enterScene("EnemyTest");
        game::GameSave::current().gamePasue = false;
        game::GameSave::current().endGame = false;
    }
    void TearDown() override {
        game::GameSave::current().heroOneHit = 15;
        game::GameConfig::current().addGoldDropBase = 0;
        game::DataHolder::selection().difficult = 0;
        GameFixture::TearDown();
    }

    engine::Scene& enterScene(const std::string& name) {
        auto& scenes = game().engine().scenes();
        if (!scenes.hasScene(name)) scenes.registerScene(name, [](engine::Scene&) {});
        return scenes.loadScene(name);
    }
    engine::Scene& scene() { return *game().engine().scenes().activeScene(); }
    const game::EnemyTemplates& templates() { return *game().assets().enemyTemplates; }

    game::Hero& makeHero(float x) {
        auto& root = scene().createObject("Hero");
        root.setTag("hero");
        root.transform().position = {x, 0, 0};
        auto& hero = root.addComponent<game::Hero>(game().session().battleContext());
        hero.HP = hero.HpBefore = 1000000;
        return hero;
    }

    /// A Grunt from its template, placed at `x`, active, with base values
    /// (test game: no scaling) and the hero as target.
    game::Enemies& makeEnemy(float x, game::Hero* hero = nullptr) {
        game::Enemies* enemy = templates().instantiate("Grunt", scene());
        enemy->gameObject().transform().position = {x, 0, 0};
        enemy->gameObject().setActive(true);
        enemy->hero = hero;
        return *enemy;
    }

    /// Every 0..99 roll of hit() critical (100) or none (0).
    static void criticalRolls(int percent) { game::GameSave::current().heroOneHit = percent; }
};
