// The menu's music as a launch plays it.

#include <gtest/gtest.h>

#include "../GameFixture.h"
#include "engine/audio/NullAudioBackend.h"

namespace {

class MenuMusicTest : public GameFixture {};

// A player who turned the music off hears none of it at the next launch,
// not even the first moment.
TEST_F(MenuMusicTest, ALaunchPlaysTheMenuMusicAtTheStoredVolumeFromTheStart) {
    for (const float stored : {0.0f, 0.35f}) {
        SCOPED_TRACE(stored);
        store().setFloat("MUSIC_VOLUME", stored);
        restart();
        auto* backend =
            dynamic_cast<engine::NullAudioBackend*>(game().engine().service<engine::AudioBackend>());
        ASSERT_NE(backend, nullptr);
        game().run(0.5);
        std::vector<float> music;
        for (const auto& play : backend->plays())
            if (play.clip == "musicMenu") music.push_back(play.volume);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_FLOAT_EQ(music[0], stored);
    }
}

}  // namespace
