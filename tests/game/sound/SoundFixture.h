/*
 * Builds a small running game for each sound test and takes it down again. Tests create sources
 * and components in `scene`, call step() to let the engine run them, and read what was played from
 * `backend`. Volumes pass through `store`, which lives in a temporary folder of its own.
 */
#pragma once

// An engine with the recording audio backend, one scene, a fresh
// preference store and a game session over the content.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/TextScale.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/session/GameSession.h"

namespace game::test {

class SoundFixture : public ::testing::Test {
  protected:
    SoundFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-sound-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        store = std::make_unique<engine::PrefStore>(folder_);
        assets.loadContent(ContentLoader(ContentLoader::defaultRoot()));
        // The services and the content are in place before the session, which is constructed from
        // the engine, the store and the assets.
        engine.provide<engine::AudioBackend>(backend);
        engine.provide<engine::Application>(std::make_shared<engine::Application>());
        engine.provide<engine::Input>(std::make_shared<engine::Input>());
        engine.provide<engine::TextScale>(std::make_shared<engine::TextScale>());
        session = std::make_unique<GameSession>(engine, *store, assets, folder_, false);
        // The scene's builder does nothing, so a test finds only the objects it creates itself.
        engine.scenes().registerScene("MainMenu", [](engine::Scene&) {});
        scene = &engine.scenes().loadScene("MainMenu");
    }
    // Teardown runs against the order of construction: scene objects first, then the session built
    // over the store, then the store, and its folder last.
    ~SoundFixture() override {
        engine.scenes().unloadAll();
        session.reset();
        store.reset();
        std::filesystem::remove_all(folder_);
    }

    engine::AudioSource& source(const std::string& name) {
        return scene->createObject(name).addComponent<engine::AudioSource>();
    }
    static engine::ClipPtr clip(const std::string& name) {
        // The 441 samples are zero-initialised, so a clip is silent and is recognised by its name.
        return std::make_shared<engine::AudioClip>(name, 1, std::vector<float>(441));
    }
    void step() { engine.step(); }

    std::filesystem::path folder_;
    std::unique_ptr<engine::PrefStore> store;
    GameAssets assets;
    engine::Engine engine{
        std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 5, 1, 9, 0, 0)), 3};
    // Declared after `engine` because members are initialised in order and this one takes the
    // address of the engine's time.
    std::shared_ptr<engine::NullAudioBackend> backend =
        std::make_shared<engine::NullAudioBackend>(&engine.time());
    std::unique_ptr<GameSession> session;
    engine::Scene* scene = nullptr;
};

}  // namespace game::test
