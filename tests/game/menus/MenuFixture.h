#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerData.h"
#include "game/scenes/MainMenuScene.h"
#include "game/tutorial/TutorialData.h"
#include "tests/game/GameFixture.h"

/// A run whose "MainMenu" is the real menu. Set up the player's state,
/// then openMenu() builds the menu and runs its first frame.
class MenuFixture : public GameFixture {
  protected:
    /// The screens' tests play a player who has seen the menu tutorial (it
    /// would cover the screens and hold their payments); the tutorial's own
    /// tests make its sequences pending again.
    void SetUp() override {
        GameFixture::SetUp();
        for (auto& record : data().tutorialData->tutorials) record.status = 1;
        data().tutorialData->save();
    }
    void openMenu() {
        auto& scenes = game().engine().scenes();
        scenes.registerScene("MainMenu",
                             [this](engine::Scene& s) { game::buildMainMenuScene(s, game().session()); });
        scenes.loadScene("MainMenu");
        step();
    }
    /// Runs the game loop for `seconds` (one frame by default).
    void step(double seconds = engine::Time::fixedStep) { game().run(seconds); }

    game::PlayerData& player() { return *data().playerData; }

    engine::GameObject& object(const std::string& path) {
        auto& scenes = game().engine().scenes();
        auto* found = scenes.activeScene()->find(path);
        if (!found) found = scenes.persistentScene().find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    std::string text(const std::string& path) { return object(path).getComponent<engine::Text>()->text; }
    bool press(const std::string& path) { return object(path).getComponent<engine::Button>()->press(); }
};
