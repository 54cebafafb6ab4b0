#include "app/GameRun.h"

#include "app/ProcessValues.h"

#include <cmath>
#include <random>

#include "engine/core/Application.h"
#include "engine/anim/RigCache.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "game/ads/AdsSetup.h"
#include "engine/platform/PlatformTextMeasure.h"
#include "engine/ui/UiInputPump.h"
#include "game/data/ContentLoader.h"
#include "game/data/DataHolder.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/services/property/PropertyManager.h"

namespace app {

namespace {

// The synthesized clips are made once per process and shared by every run:
// a restart must not pay for the music again.
std::shared_ptr<engine::ClipLibrary> sharedClips() {
    static auto clips = std::make_shared<engine::ClipLibrary>();
    return clips;
}

}  // namespace

GameRun::GameRun(const Options& options, std::unique_ptr<engine::Clock> clock, const Frontend& frontend)
    : platform_(frontend.platform) {
    std::filesystem::create_directories(options.dataDir);
    store_ = std::make_unique<engine::PrefStore>(options.dataDir);
    game::Prefs::install(store_.get());

    assets_ = std::make_unique<game::GameAssets>();
    assets_->loadContent(game::ContentLoader(game::ContentLoader::defaultRoot()));

    const uint64_t seed = options.seeded ? options.seed : std::random_device{}();
    engine_ = std::make_unique<engine::Engine>(std::move(clock), seed);
    game::Runtime::install(engine_.get());
    auto input = std::make_shared<engine::Input>();
    engine_->provide<engine::Input>(input);
    engine_->provide<engine::Application>(std::make_shared<engine::Application>());
    if (platform_) {
        engine_->provide<engine::Platform>(std::shared_ptr<engine::Platform>(platform_, [](auto*) {}));
        engine_->provide<engine::TextMeasure>(std::make_shared<engine::PlatformTextMeasure>(*platform_));
    }
    engine_->provide<engine::ClipLibrary>(sharedClips());
    engine_->provide<engine::AudioBackend>(frontend.openAudio
                                               ? frontend.openAudio(&engine_->time())
                                               : std::make_shared<engine::NullAudioBackend>(&engine_->time()));
    engine_->provide<engine::RigCache>(
        std::make_shared<engine::RigCache>((game::ContentLoader::defaultRoot() / "rigs").string()));
    // Callbacks from the ad service are applied before the frame's changes
    // are handed to the store, so they reach the disk in the same frame.
    engine::MainThreadQueue::installOn(*engine_);
    // Changes made during a frame reach the disk at its end, off the frame.
    engine_->onEndOfFrame([this, input] {
        input->endFrame();
        store_->flushAsync();
    });

    game::DataHolder::developerKeys = options.dev;
    registerQaOperations(qa_);
    registerScenes(engine_->scenes(), *assets_);

    // The data root comes first, so every model is loaded before any screen.
    auto& persistent = engine_->scenes().persistentScene();
    persistent.createObject("DataHolder").addComponent<game::DataHolder>(*assets_);
    persistent.createObject("PropertyManager").addComponent<game::PropertyManager>();
    game::createAdsAndAnalytics(*engine_, options.dataDir);
    persistent.createObject("UiInput").addComponent<engine::UiInputPump>();
    engine_->scenes().loadScene("MainMenu");
}

GameRun::~GameRun() {
    engine_.reset();
    store_->flush();
    game::Runtime::install(nullptr);
    game::Prefs::install(nullptr);
    resetProcessValues();
}

void GameRun::run(double seconds) {
    const long steps = std::lround(seconds / engine::Time::fixedStep);
    for (long i = 0; i < steps; ++i) {
        if (platform_) platform_->pollEvents(*engine_);
        engine_->step();
        if (platform_) platform_->present(collectFrame());
    }
}

const engine::RenderFrame& GameRun::collectFrame() {
    collector_.collect(engine_->scenes(), frame_);
    return frame_;
}

}  // namespace app
