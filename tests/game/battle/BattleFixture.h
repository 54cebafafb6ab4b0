#pragma once

#include "../GameFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/battle/GameSave.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/data/Prefs.h"
#include "game/scenes/GamePlayScene.h"

/// A run standing in the battle scene of a level made for the test.
class BattleFixture : public GameFixture {
  protected:
    /// Adds level `name` ("9-1") with the given turns and boss array.
    void addLevel(const std::string& name, std::vector<std::string> t1, std::vector<std::string> t2,
                  std::vector<std::string> t3, std::vector<std::string> boss = {}) {
        game::LevelData level;
        level.code = name;
        level.turn1 = std::move(t1);
        level.turn2 = std::move(t2);
        level.turn3 = std::move(t3);
        level.boss = std::move(boss);
        level.scroll = {1};
        game().assets().levels[game::LevelData::assetPath(name)] = level;
    }

    /// Loads "GamePlay" for level `number` of `map` (the test levels' 9 by
    /// default), with the tutorial done unless `tutorial`, and runs through
    /// the intro.
    game::GameManager& enter(int number, bool tutorial = false, int map = 9) {
        game::Prefs::store().setInt("theFirstGamePlay", tutorial ? 0 : 1);
        game::DataHolder::selection().selectedMap = map;
        game::DataHolder::selection().selectedlevel = number;
        auto& scenes = game().engine().scenes();
        if (!scenes.hasScene("GamePlay"))
            scenes.registerScene("GamePlay",
                                 [this](engine::Scene& s) { game::buildGamePlayScene(s, game().session()); });
        scenes.loadScene("GamePlay");
        game().run(2);
        auto& gm = *game::GameManager::Instance;
        gm.hero->HP = gm.hero->HpBefore = 1000000;  // the enemies must not end the battle
        return gm;
    }

    /// The hero touches the start box; the turn's first release comes on the next frame.
    void startTurn(game::GameManager& gm) {
        gm.startGame();
        game().run(engine::Time::fixedStep);
    }

    int onField() const { return static_cast<int>(game::GameManager::Instance->enemiesPlaying.size()); }

    /// Kills the first `n` enemies on the field as the hero's blows would.
    void kill(int n) {
        auto& gm = *game::GameManager::Instance;
        for (int i = 0; i < n && !gm.enemiesPlaying.empty(); ++i) gm.enemiesPlaying.front()->hit(100000000);
        game().run(0.05);
    }
    void killAll() {
        while (onField() > 0) kill(onField());
    }
};
