// Whether a run opens the sound device and makes the clips: only a run
// whose sound reaches a device pays for synthesizing them.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/Console.h"
#include "engine/audio/NullAudioBackend.h"

namespace fs = std::filesystem;

namespace {

/// A device that opened: it records plays, but says its sound is heard.
class FakeDevice : public engine::NullAudioBackend {
  public:
    using NullAudioBackend::NullAudioBackend;
    bool hasDevice() const override { return true; }
};

class AudioChoiceTest : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(dir_); }

    /// `audio`'s answer in a run whose frontend offers the device `opens` makes.
    std::string audioOf(app::Options options,
                        std::function<std::shared_ptr<engine::AudioBackend>(const engine::Time*)> opens) {
        options.dataDir = dir_;
        options.seeded = true;
        options.clock = engine::DateTime::fromCivil(2026, 12, 20, 10, 0, 0);
        std::ostringstream out;
        app::Console console(options, out, app::Frontend{nullptr, std::move(opens), {}});
        console.runScript("audio");
        return out.str();
    }

    fs::path dir_ = fs::temp_directory_path() / ("tw-audio-" + std::to_string(std::random_device{}()));
    int opened_ = 0;
};

TEST(MuteOption, Parses) {
    char name[] = "tarrowind", mute[] = "--mute", headless[] = "--headless";
    char* argv[] = {name, mute, headless};
    const auto options = app::Options::parse(3, argv);
    EXPECT_TRUE(options.mute);
    EXPECT_TRUE(options.headless);
    char* plain[] = {name};
    EXPECT_FALSE(app::Options::parse(1, plain).mute);
}

TEST_F(AudioChoiceTest, MutedRunOpensNoDeviceAndMakesNoClips) {
    app::Options options;
    options.mute = true;
    const auto answer = audioOf(options, [this](const engine::Time* time) {
        ++opened_;
        return std::make_shared<FakeDevice>(time);
    });
    EXPECT_EQ(answer, "device: none\nclips: silent\n");
    EXPECT_EQ(opened_, 0);
}

TEST_F(AudioChoiceTest, NoDeviceOpenedMakesNoClips) {
    const auto answer = audioOf({}, [this](const engine::Time* time) {
        ++opened_;
        return std::make_shared<engine::NullAudioBackend>(time);
    });
    EXPECT_EQ(answer, "device: none\nclips: silent\n");
    EXPECT_EQ(opened_, 1);
}

TEST_F(AudioChoiceTest, OpenedDeviceGetsTheClips) {
    const auto answer =
        audioOf({}, [](const engine::Time* time) { return std::make_shared<FakeDevice>(time); });
    EXPECT_EQ(answer, "device: open\nclips: made\n");
}

TEST_F(AudioChoiceTest, HeadlessRunIsSilent) {
    EXPECT_EQ(audioOf({}, nullptr), "device: none\nclips: silent\n");
}

}  // namespace
