/*
 * Tests audio sources and sound groups against NullAudioBackend, which plays nothing aloud but
 * records each request and tracks its voices. A source passes clip, volume and loop to its voice
 * on the backend, and the tests read the backend's record or ask the source whether it is playing.
 * Time moves only when the engine is stepped, so clip lengths are checked without waiting. The
 * last tests use the backend on its own and then a SoundGroup on top of a source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

/// A clip of `seconds` of silence.
ClipPtr clipOf(const std::string& name, double seconds) {
    // One channel with seconds x sampleRate samples. The vector's size constructor sets them all
    // to zero, which is the silence.
    return std::make_shared<AudioClip>(
        name, 1, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::sampleRate)));
}

struct AudioSourceTest : ::testing::Test {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 1, 2, 3, 4, 5)), 1};
    // Takes the address of the engine's time, so it has to be declared after engine.
    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>(&engine.time());
    Scene* scene = nullptr;
    ClipPtr music = clipOf("music", 2), click = clipOf("click", 0.1);

    AudioSourceTest() {
        // The backend is provided before the scene is loaded, so it is in place before the first
        // source is made.
        engine.provide<AudioBackend>(backend);
        engine.scenes().registerScene("Test", [](Scene&) {});
        scene = &engine.scenes().loadScene("Test");
    }
    // Each call makes a new object with a source of its own. The scene owns it, and the reference
    // is good until the object is destroyed.
    AudioSource& source(ClipPtr clip, bool loop = false, float volume = 1) {
        auto& s = scene->createObject("Speaker").addComponent<AudioSource>();
        s.setClip(std::move(clip));
        s.setLoop(loop);
        s.setVolume(volume);
        return s;
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.step();
    }
};

TEST_F(AudioSourceTest, PlayRecordsClipVolumeAndLoop) {
    source(music, true, 0.25f).play();
    source(click).play();
    // The fields are voice, clip name, volume, loop and one-shot. Voices count from 1, one for
    // each source.
    EXPECT_THAT(backend->plays(), ElementsAre(FieldsAre(1, "music", 0.25f, true, false),
                                              FieldsAre(2, "click", 1.0f, false, false)));
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutStoppingIt) {
    auto& s = source(music, true, 0.5f);
    s.play();
    s.playOneShot(click, 0.8f);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.clip(), music);
    ASSERT_EQ(backend->plays().size(), 2u);
    // The scale multiplies the source's volume, 0.5 x 0.8 = 0.4. The one-shot uses the same voice
    // 1 and does not take over the source's loop setting.
    EXPECT_THAT(backend->plays()[1], FieldsAre(1, "click", 0.4f, false, true));
}

TEST_F(AudioSourceTest, ClipWithoutLoopStopsAfterItsLengthOfUnscaledTime) {
    auto& s = source(music);
    engine.time().setTimeScale(0);  // a paused game does not hold the sound
    s.play();
    // 1.9 s is 114 steps, short of the clip's 120; the next 0.2 s adds 12 and passes its end at 2
    // s.
    seconds(1.9);
    EXPECT_TRUE(s.isPlaying());
    seconds(0.2);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
    auto& s = source(music, true);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    // Long enough for the 2 s clip to have ended twice if it did not loop.
    seconds(5);
    EXPECT_TRUE(s.isPlaying());
    s.stop();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsDoNotCountAsPlaying) {
    auto& s = source(music);
    s.playOneShot(click);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndInactiveSourcesStaySilent) {
    auto& s = source(music, true);
    s.play();
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    s.playOneShot(click);
    // Only the play made while active is on record: an inactive source drops both kinds of
    // request.
    EXPECT_EQ(backend->plays().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAppliesToWhatPlays) {
    auto& s = source(music, true);
    s.play();
    s.setVolume(0.3f);
    // Voice 1 is already playing, so a new volume must reach it at once, not at the next play.
    EXPECT_FLOAT_EQ(backend->volumeOf(1), 0.3f);
    s.setVolume(7);
    EXPECT_FLOAT_EQ(s.volume(), 1);
    s.setVolume(-1);
    EXPECT_FLOAT_EQ(s.volume(), 0);
}

TEST_F(AudioSourceTest, NoClipPlaysNothingAndDestroyClosesTheVoice) {
    auto& s = source(nullptr);
    s.play();
    s.playOneShot(nullptr);
    EXPECT_THAT(backend->plays(), IsEmpty());
    s.setClip(music);
    s.play();
    EXPECT_EQ(backend->openVoices(), 1u);
    // No step follows: destroying the object outside an update closes its voice right away.
    s.gameObject().destroy();
    EXPECT_EQ(backend->openVoices(), 0u);
}

TEST_F(AudioSourceTest, InstantiatedCopyHasItsOwnVoice) {
    auto& s = source(music, true, 0.5f);
    s.play();
    // The copy takes over clip, loop and volume but not the playback. It starts silent and plays
    // on voice 2, so stopping the original does not affect it.
    auto& copy = scene->instantiate(s.gameObject());
    auto* copied = copy.getComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->isPlaying());
    copied->play();
    s.stop();
    EXPECT_TRUE(copied->isPlaying());
    EXPECT_THAT(backend->plays().back(), FieldsAre(2, "music", 0.5f, true, false));
}

// No AudioBackend is provided here. Playing must then do nothing, without an error.
TEST(AudioSourceWithoutBackend, StaysSilent) {
    Engine engine{std::make_unique<FixedClock>(DateTime::fromCivil(2026, 1, 2, 3, 4, 5)), 1};
    engine.scenes().registerScene("Test", [](Scene&) {});
    auto& s = engine.scenes().loadScene("Test").createObject("Speaker").addComponent<AudioSource>();
    s.setClip(clipOf("music", 1));
    s.play();
    EXPECT_FALSE(s.isPlaying());
}

TEST(NullAudioBackendWithoutTime, PlaysUntilStopped) {
    // Without a Time the backend cannot tell when a clip ends, so even 0.01 s of sound counts as
    // playing until stop.
    NullAudioBackend backend;
    auto voice = backend.openVoice();
    backend.play(voice, clipOf("beep", 0.01), 1, false);
    EXPECT_TRUE(backend.isPlaying(voice));
    backend.stop(voice);
    EXPECT_FALSE(backend.isPlaying(voice));
    backend.closeVoice(voice);
    backend.play(voice, clipOf("beep", 0.01), 1, false);  // closed voices ignore requests
    EXPECT_EQ(backend.plays().size(), 1u);
}

// A long run without a sound device: the record stays bounded and keeps
// the latest requests in order.
TEST(NullAudioBackendWithoutTime, KeepsOnlyTheLatestRequests) {
    NullAudioBackend backend;
    auto voice = backend.openVoice();
    // Passes the limit several times and ends off a round multiple, so the record is not checked
    // just at a trimming point.
    const std::size_t requests = NullAudioBackend::playsKept * 5 + 7;
    for (std::size_t i = 0; i < requests; ++i) backend.playOneShot(voice, clipOf(std::to_string(i), 0.01), 1);
    const auto& plays = backend.plays();
    ASSERT_LE(plays.size(), NullAudioBackend::playsKept);
    // The record may be trimmed in blocks, but never to less than half the limit.
    ASSERT_GE(plays.size(), NullAudioBackend::playsKept / 2);
    // Each clip is named after its request number, so the names show what was dropped. If 507
    // requests left 60 entries, they would have to run from 447 to 506.
    for (std::size_t i = 0; i < plays.size(); ++i)
        EXPECT_EQ(plays[i].clip, std::to_string(requests - plays.size() + i)) << i;
}

// The effect-sound rule: silent at 0, otherwise at the group's volume
// whatever the source was set to.
TEST_F(AudioSourceTest, ASoundGroupPlaysAtItsVolumeAndNothingAtZero) {
    struct Case {
        float group;
        std::vector<float> heard;  // the play, then the one-shot at half scale
    };
    for (const Case& c : {Case{0, {}}, Case{0.4f, {0.4f, 0.2f}}, Case{1, {1, 0.5f}}}) {
        SCOPED_TRACE(c.group);
        // The backend is shared by all cases, so the previous case's record has to go first.
        backend->clearPlays();
        auto& speaker = source(music, false, 0.7f);
        const SoundGroup effects(c.group);
        EXPECT_EQ(effects.play(&speaker), c.group > 0);
        EXPECT_EQ(effects.playOneShot(&speaker, click, 0.5f), c.group > 0);
        std::vector<float> heard;
        for (const auto& play : backend->plays()) heard.push_back(play.volume);
        // Exact comparison works because halving a float loses nothing: 0.4f * 0.5f is 0.2f.
        EXPECT_EQ(heard, c.heard);
        EXPECT_FLOAT_EQ(speaker.volume(), c.group > 0 ? c.group : 0.7f);  // a silent group leaves it alone
    }
    // A null source is accepted and reported as not played.
    EXPECT_FALSE(SoundGroup(1).play(nullptr));
}

}  // namespace
}  // namespace engine
