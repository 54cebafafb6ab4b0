#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/BattleRecorder.h"
#include "app/FramePacer.h"
#include "app/FrameStats.h"
#include "app/Options.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Connection.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameCollector.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/UiInput.h"
#include "game/data/GameAssets.h"
#include "game/data/QaRegistry.h"
#include "game/session/GameSession.h"

namespace app {

/// What the machine offers a run: the window (or none) and a way to open
/// the sound device. Without them a run is headless and silent, recording
/// what it would have played.
struct Frontend {
    engine::Platform* platform = nullptr;  // not owned
    std::function<std::shared_ptr<engine::AudioBackend>(const engine::Time*)> openAudio;
    /// When set, each frame a script runs waits for the next of the
    /// window's frames (this many seconds apart), as the player's loop does.
    std::function<double()> frameInterval;
};

/// One launch of the game: the store opened, the engine and the content
/// loaded, the game session built (the data root, which loads every model,
/// and every service connected) and the first scene shown. Destroying it
/// ends the run as quitting does: scenes torn down, the session with every
/// shared value gone, the store flushed.
class GameRun {
  public:
    /// Throws game::ContentError for bad designer data, in the built-in content
    /// or in a content folder of `options`.
    GameRun(const Options& options, std::unique_ptr<engine::Clock> clock, const Frontend& frontend = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::PrefStore& store() { return *store_; }
    game::GameAssets& assets() { return *assets_; }
    game::GameSession& session() { return *session_; }
    const game::QaRegistry& qa() const { return qa_; }
    /// Records each battle into the data folder's "replays", or replays one.
    BattleRecorder& recorder() { return *recorder_; }

    /// Runs the game loop for `seconds` of unscaled time at the fixed step,
    /// showing each frame when there is a window (paced when the frontend
    /// says so, else as fast as the frames are made).
    void run(double seconds);
    /// One frame of the window's loop: `realSeconds` of real time fed to
    /// the fixed-step loop, then the frame shown.
    void advance(double realSeconds);
    /// Collects the current frame from the loaded scenes.
    const engine::RenderFrame& collectFrame();
    /// The last frames' intervals and costs, as the loops recorded them.
    const FrameStats& frameStats() const { return frameStats_; }
    /// The next frame's interval is not recorded: the time until it is
    /// spent outside the game loop (a script reading its next command).
    void breakFrameIntervals() { lastFrame_ = {}; }
    engine::Platform* platform() const { return platform_; }
    /// What routes the pointer to the interface, with the game's touch size.
    engine::UiInput& ui() { return *ui_; }

  private:
    /// Polls the window, runs `update`, then collects and shows the frame,
    /// recording the interval since the previous frame and what each part cost.
    template <class Update>
    void frame(Update update);

    std::unique_ptr<engine::PrefStore> store_;
    std::unique_ptr<game::GameAssets> assets_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<game::GameSession> session_;
    std::unique_ptr<BattleRecorder> recorder_;
    /// Flushes the store when the application pauses.
    engine::Connection pauseFlush_;
    game::QaRegistry qa_;
    engine::Platform* platform_;
    engine::UiInput* ui_ = nullptr;
    engine::FrameCollector collector_;
    engine::RenderFrame frame_;
    FrameStats frameStats_;
    std::chrono::steady_clock::time_point lastFrame_;
    std::function<double()> frameInterval_;
    FramePacer pacer_;
};

/// Registers the scenes every run knows.
void registerScenes(engine::SceneManager& scenes, GameRun& run);
/// Registers every operation callable through the console's `call`.
void registerQaOperations(game::QaRegistry& qa, game::GameAssets& assets);

}  // namespace app
