#include "app/GameRun.h"

#include <cmath>
#include <random>

#include "app/DataFolder.h"
#include "engine/anim/RigCache.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/PlatformTextMeasure.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiInputPump.h"
#include "game/art/ReadableSizes.h"
#include "game/data/ContentLoader.h"
#include "game/session/GameSession.h"
#include "game/sound/GameClips.h"

namespace app {

namespace {

// The sound device, unless the run is muted or has none to offer: then a
// recorder of what would have played.
std::shared_ptr<engine::AudioBackend> audioFor(const Options& options, const Frontend& frontend,
                                               const engine::Time* time) {
    if (frontend.openAudio && !options.mute) return frontend.openAudio(time);
    return std::make_shared<engine::NullAudioBackend>(time);
}

// With a sound device the clips are made in the background, once per
// process and shared by every run: a restart must not pay for the music
// again. A run whose sound reaches no device makes none.
std::shared_ptr<engine::ClipLibrary> clipsFor(const engine::AudioBackend& audio) {
    if (!audio.hasDevice())
        return std::make_shared<engine::ClipLibrary>(game::gameClips(), engine::ClipLibrary::Making::Silent);
    static auto made =
        std::make_shared<engine::ClipLibrary>(game::gameClips(), engine::ClipLibrary::Making::Background);
    return made;
}

// The rigs never change while the game runs: read once per process and
// shared by every run, starting with those the content check has read.
std::shared_ptr<engine::RigCache> rigsFor(const game::ContentLoader& content) {
    static auto rigs = std::make_shared<engine::RigCache>((content.root() / "rigs").string());
    for (const auto& [name, rig] : content.rigsRead()) rigs->keep(name, rig);
    return rigs;
}

}  // namespace

GameRun::GameRun(const Options& options, std::unique_ptr<engine::Clock> clock, const Frontend& frontend)
    : platform_(frontend.platform), frameInterval_(frontend.frameInterval) {
    makeDataFolder(options.dataDir);
    store_ = std::make_unique<engine::PrefStore>(options.dataDir);

    assets_ = std::make_unique<game::GameAssets>();
    const game::ContentLoader content(game::ContentLoader::defaultRoot(), options.contentDirs);
    try {
        assets_->loadContent(content);
    } catch (const game::ContentError& e) {
        throw content.located(e);  // a content folder's file is named in its folder
    }

    const uint64_t seed = options.seeded ? options.seed : std::random_device{}();
    engine_ = std::make_unique<engine::Engine>(std::move(clock), seed);
    auto input = std::make_shared<engine::Input>();
    engine_->provide<engine::Input>(input);
    engine_->provide<engine::TextScale>(std::make_shared<engine::TextScale>());
    auto application = std::make_shared<engine::Application>();
    engine_->provide<engine::Application>(application);
    // Paused (sent to the background, the window left): what the player did
    // reaches the disk at once, as a phone may end a paused application.
    pauseFlush_ = application->onPause.add([this](bool paused) {
        if (paused) store_->flush();
    });
    engine_->scenes().setReturnFreedMemory(platform_ != nullptr);
    if (platform_) {
        engine_->provide<engine::Platform>(std::shared_ptr<engine::Platform>(platform_, [](auto*) {}));
        engine_->provide<engine::TextMeasure>(std::make_shared<engine::PlatformTextMeasure>(*platform_));
    }
    auto audio = audioFor(options, frontend, &engine_->time());
    engine_->provide<engine::ClipLibrary>(clipsFor(*audio));
    engine_->provide<engine::AudioBackend>(audio);
    engine_->provide<engine::RigCache>(rigsFor(content));
    // Callbacks from the ad service are applied before the frame's changes
    // are handed to the writer, so they go with that frame's changes.
    engine::MainThreadQueue::installOn(*engine_);
    // Changes made during a frame are handed to the disk at its end, off the
    // frame (the writer spaces its writes; see PrefWriter).
    engine_->onEndOfFrame([this, input, audio] {
        input->endFrame();
        audio->update();
        store_->flushAsync();
    });

    registerQaOperations(qa_, *assets_);
    registerScenes(engine_->scenes(), *this);

    session_ = std::make_unique<game::GameSession>(*engine_, *store_, *assets_, options.dataDir, options.dev);
    recorder_ =
        std::make_unique<BattleRecorder>(*engine_, *store_, session_->selection, options.dataDir / "replays");
    engine_->onEndOfFrame([this] { recorder_->endFrame(); });
    auto& ui =
        engine_->scenes().persistentScene().createObject("UiInput").addComponent<engine::UiInputPump>();
    ui_ = ui.ui();
    ui_->minTouchSize = game::readable::minTouchSize;
    engine_->scenes().loadScene("MainMenu");
}

GameRun::~GameRun() {
    // The scenes go while the session still holds what their objects share.
    engine_->scenes().unloadAll();
    recorder_.reset();
    session_.reset();
    engine_.reset();
    store_->flush();
}

namespace {

double millisecondsBetween(std::chrono::steady_clock::time_point from,
                           std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

template <class Update>
void GameRun::frame(Update update) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    FrameCost cost;
    if (platform_) platform_->pollEvents(*engine_);
    update();
    const auto updated = Clock::now();
    cost.update = millisecondsBetween(start, updated);
    if (platform_) {
        const auto& collected = collectFrame();
        const auto drawn = Clock::now();
        cost.collect = millisecondsBetween(updated, drawn);
        platform_->present(collected);
        const double presented = millisecondsBetween(drawn, Clock::now());
        cost.present = platform_->lastShowMs();
        cost.draw = presented - cost.present;
    }
    // An interval ends when the next frame begins; what made it long is the
    // frame that began it (and whatever ran between the two). Headless, the
    // frame ended with its update.
    const auto end = platform_ ? Clock::now() : updated;
    if (lastFrame_ != Clock::time_point{}) frameStats_.record(millisecondsBetween(lastFrame_, end), cost);
    lastFrame_ = end;
}

void GameRun::run(double seconds) {
    const long steps = std::lround(seconds / engine::Time::fixedStep);
    for (long i = 0; i < steps; ++i) {
        frame([this] { engine_->step(); });
        if (frameInterval_) pacer_.wait(frameInterval_());
    }
}

void GameRun::advance(double realSeconds) {
    frame([this, realSeconds] { engine_->advance(realSeconds); });
}

const engine::RenderFrame& GameRun::collectFrame() {
    collector_.collect(engine_->scenes(), frame_);
    return frame_;
}

}  // namespace app
