#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/result/GameResult.h"
#include "game/menus/levels/LevelMapScreen.h"
#include "game/menus/levels/PrePlay.h"
#include "game/menus/levels/SelectLevel.h"
#include "game/player/HighScore.h"
#include "tests/game/GameFixture.h"

/// A run with a scene holding only the level map and its sheet, under
/// "Canvas", so the screens are tested without the rest of the menu.
class LevelMapFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::HighScore::getInstance().reset();  // the records of an earlier run's store
        openScene();
    }

    void openScene() {
        auto& scenes = game().engine().scenes();
        scenes.registerScene("LevelMapTest", [this](engine::Scene& scene) {
            game::buildLevelMap(scene.createObject("Canvas"), game().session().levelMapContext());
        });
        scenes.loadScene("LevelMapTest");
        map_ = game::SelectLevel::Instance();
        sheet_ = game::PrePlay::Instance();
        ASSERT_NE(map_, nullptr);
        ASSERT_NE(sheet_, nullptr);
    }

    /// Opens the map as the menu's play button does.
    void openMap() {
        map_->gameObject().setActive(false);
        map_->gameObject().setActive(true);
    }

    static void win(const std::string& level, int stars, int difficult = 0) {
        auto& scores = game::HighScore::getInstance();
        scores.getRecord(level, difficult);
        scores.setRecord(level, 60, stars, difficult);
    }

    /// Node `level` (1..20) of chapter `chapter` (1..2).
    game::Chapter::Level& node(int chapter, int level) {
        return map_->chapters[chapter - 1].levels[level - 1];
    }

    static bool shown(const engine::GameObject* object) { return object && object->activeSelf(); }
    static int starsShown(const game::Chapter::Level& level) {
        int n = 0;
        for (auto* star : level.stars) n += shown(star);
        return n;
    }

    game::SelectLevel* map_ = nullptr;
    game::PrePlay* sheet_ = nullptr;
};
