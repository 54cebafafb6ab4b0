// The application's life on a phone, driven as the platform drives it:
// sent to the background it pauses (the menu opens its settings, a battle
// its pause popup) and what the player did reaches the disk at once; back
// in the foreground it runs again.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/Console.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/store/PrefStore.h"

namespace fs = std::filesystem;

namespace {

class AppLifecycleTest : public ::testing::Test {
  protected:
    AppLifecycleTest() {
        options.dataDir = dir_;
        options.seeded = true;
        options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_ = fs::temp_directory_path() / ("tw-life-" + std::to_string(std::random_device{}()));
    app::Options options;
    std::ostringstream out;
};

TEST_F(AppLifecycleTest, TheBackgroundWritesTheStoreAtOnce) {
    app::Console console(options, out);
    console.runScript("wait 0.5");
    auto& run = console.game();
    run.store().setInt("LIFECYCLE_PROBE", 7);  // changed after the last frame's write
    run.engine().service<engine::Application>()->setPaused(true);
    const engine::PrefStore onDisk(dir_);
    EXPECT_EQ(onDisk.getInt("LIFECYCLE_PROBE", -1), 7)
        << "a paused application may be ended: the store is on disk";
}

TEST_F(AppLifecycleTest, BackgroundOpensTheSettingsInTheMenuAndPausesABattle) {
    app::Console console(options, out);
    console.runScript(
        "wait 1; press Canvas/EnterName/Panel/Ok; app background; tree Canvas/Settings; app foreground");
    EXPECT_NE(out.str().find("paused\nSettings (0,0)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("running"), std::string::npos);
    out.str("");
    console.runScript(
        "press Canvas/Settings/Panel/Close; wait 0.5; press Canvas/Menu/Play; "
        "press Canvas/SelectLevel/Page0/Level1; press Canvas/PrePlay/Play; wait 4; "
        "app background; wait 0.5; tree Canvas/PopupGamePause; app foreground; wait 0.5; "
        "tree Canvas/PopupGamePause");
    const std::string text = out.str();
    const auto first = text.find("PopupGamePause (0,0)");
    ASSERT_NE(first, std::string::npos) << "the battle pauses in the background: " << text;
    EXPECT_NE(text.find("PopupGamePause (0,0)", first + 1), std::string::npos)
        << "back in the foreground the pause waits for the player: " << text;
}

}  // namespace
