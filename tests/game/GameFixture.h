#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/GameRun.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/root/DataHolder.h"

/// A whole run of the game on a fixed clock and a fresh data folder: the
/// store installed, every asset loaded from content/, the data root created
/// (so DataHolder::Instance() works and initPref has run).
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tw-test-" + std::to_string(std::random_device{}()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        start();
    }
    void TearDown() override {
        run_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    /// Starts (or starts again, on the same clock reading) the game.
    void start(engine::DateTime at = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0)) {
        run_.reset();
        app::Options options;
        options.dataDir = dataDir_;
        options.seeded = true;
        options.seed = 42;
        run_ = std::make_unique<app::GameRun>(options, std::make_unique<engine::FixedClock>(at));
    }
    void restart() { start(run_->engine().clock().now()); }
    /// Start-up arrives in the main menu, whose arrival tries the run's
    /// one-time interstitial and whose objects are singletons; tests of the
    /// parts on their own swap it for an empty scene before its first frame.
    void leaveMenu() {
        auto& scenes = run_->engine().scenes();
        if (!scenes.hasScene("Empty")) scenes.registerScene("Empty", [](engine::Scene&) {});
        scenes.loadScene("Empty");
    }

    app::GameRun& game() { return *run_; }
    /// What the run's sound would have played: a headless run has no device,
    /// so its audio backend records every request.
    engine::NullAudioBackend& soundRecorder() {
        return dynamic_cast<engine::NullAudioBackend&>(*run_->engine().service<engine::AudioBackend>());
    }
    engine::PrefStore& store() { return run_->store(); }
    game::DataHolder& data() { return *game::DataHolder::Instance(); }

    std::filesystem::path dataDir_;
    std::unique_ptr<app::GameRun> run_;
};
