#include "app/GameRun.h"

#include <cmath>
#include <random>

#include "engine/core/Application.h"
#include "engine/anim/RigCache.h"
#include "engine/core/Input.h"
#include "engine/platform/PlatformTextMeasure.h"
#include "engine/ui/UiInputPump.h"
#include "game/data/ContentLoader.h"
#include "game/data/DataHolder.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/services/property/PropertyManager.h"

namespace app {

GameRun::GameRun(const Options& options, std::unique_ptr<engine::Clock> clock, engine::Platform* platform)
    : platform_(platform) {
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
    engine_->provide<engine::RigCache>(
        std::make_shared<engine::RigCache>((game::ContentLoader::defaultRoot() / "rigs").string()));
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
    persistent.createObject("UiInput").addComponent<engine::UiInputPump>();
    engine_->scenes().loadScene("MainMenu");
}

GameRun::~GameRun() {
    engine_.reset();
    store_->flush();
    game::Runtime::install(nullptr);
    game::Prefs::install(nullptr);
    game::DataHolder::resetClassValues();
    game::DataHolder::developerKeys = false;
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
