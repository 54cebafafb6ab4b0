/*
 * Checks generated sound by measuring it rather than comparing it with stored samples: pitch by
 * counting zero crossings, loudness by root mean square, and envelopes by their level at chosen
 * times. Single tones go through the renderer, while the sequencer places notes on a beat grid and
 * mixes them into a stereo clip. The last test covers the conversion between float samples and
 * 16-bit stereo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthRenderer.h"
#include "engine/audio/SynthSequencer.h"

namespace engine {
namespace {

constexpr double rate = AudioClip::sampleRate;

// Each full cycle passes once from below zero to zero or above, so the count over one second is
// close to the frequency. A crossing needs the sample before it, hence the start at from + 1.
int upwardZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// The squares are summed in double to keep precision over a long clip, and an empty one gives 0
// instead of dividing by zero.
float rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

/// A steady tone: no envelope shaping beyond full level for `held` seconds.
Tone steady(Wave wave, float hz, float held = 1) {
    // Attack, decay and release take 0.1 ms each and sustain is 1, so the peak level is the gain,
    // 0.5.
    return {
        .wave = wave, .startHz = hz, .held = held, .envelope = {0.0001f, 0.0001f, 1, 0.0001f}, .gain = 0.5f};
}

TEST(SynthRenderer, EveryWaveHasTheRequestedPitch) {
    SynthRenderer renderer;
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const auto& s = renderer.render(steady(wave, 441));
        EXPECT_NEAR(s.size(), rate, 10);
        EXPECT_NEAR(upwardZeroCrossings(s, 0, s.size()), 441, 2);
        EXPECT_NEAR(*std::max_element(s.begin(), s.end()), 0.5f, 0.06f);
    }
}

TEST(SynthRenderer, SweepGlidesFromStartToEndPitch) {
    SynthRenderer renderer;
    Tone tone = steady(Wave::Sine, 200);
    tone.endHz = 800;
    const auto& s = renderer.render(tone);
    const auto tenth = static_cast<std::size_t>(rate / 10);
    // A constant 200 Hz would cross 20 times in a tenth of a second; the rising pitch adds a
    // little. At the end, 800 Hz would give 80, and the glide still on its way there gives
    // slightly fewer.
    EXPECT_NEAR(upwardZeroCrossings(s, 0, tenth), 21, 2);                    // about 200 Hz at the start
    EXPECT_NEAR(upwardZeroCrossings(s, s.size() - tenth, s.size()), 77, 3);  // about 800 Hz at the end
}

TEST(SynthRenderer, FiltersCutTheFarBand) {
    SynthRenderer renderer;
    const float plain = rms(renderer.render(steady(Wave::Square, 6000)));
    Tone low = steady(Wave::Square, 6000);
    low.lowpassHz = 300;
    EXPECT_LT(rms(renderer.render(low)), plain * 0.1f);
    Tone high = steady(Wave::Sine, 60);
    high.highpassHz = 3000;
    EXPECT_LT(rms(renderer.render(high)), 0.02f);
}

TEST(SynthRenderer, NoiseIsRepeatableBySeed) {
    SynthRenderer renderer;
    // Held by value, so the second render cannot alter what it is compared with.
    const auto first = renderer.render(steady(Wave::Noise, 0, 0.05f));
    EXPECT_EQ(renderer.render(steady(Wave::Noise, 0, 0.05f)), first);
    EXPECT_GT(rms(first), 0.2f);
}

TEST(Envelope, RisesDecaysSustainsAndReleases) {
    const Envelope env{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    struct Case {
        float t, held, level;
    };
    // At 0.2 s the decay is halfway from 1 to 0.5, giving 0.75. At 1.2 s half of the release has
    // passed, giving 0.25. In the last case the note is let go during the attack at level 0.5, and
    // the release falls from there, not from the sustain level: 0.5 * (1 - 0.1 / 0.4) = 0.375.
    for (Case c : {Case{0, 1, 0},
                   {0.05f, 1, 0.5f},
                   {0.1f, 1, 1},
                   {0.2f, 1, 0.75f},
                   {0.5f, 1, 0.5f},
                   {1.2f, 1, 0.25f},
                   {1.4f, 1, 0},
                   {2, 1, 0},
                   {0.15f, 0.05f, 0.375f}}) {
        EXPECT_NEAR(env.at(c.t, c.held), c.level, 1e-4f) << "t=" << c.t << " held=" << c.held;
    }
}

TEST(SynthSequencer, LoopCarriesTheLastNoteIntoTheStart) {
    Instrument voice{steady(Wave::Sine, 440), 0};
    SynthSequencer loop(120, 4, true);  // 2 s
    loop.note(voice, 3.5, 1, 69);       // from 1.75 s, held 0.5 s: 0.25 s past the end
    const AudioClip clip = loop.render("loop");
    ASSERT_EQ(clip.frames(), static_cast<std::size_t>(2 * rate));
    // Samples are interleaved stereo, so a frame's index is doubled. At 0.1 s the wrapped 0.25 s
    // tail still sounds; by 0.5 s it is over.
    EXPECT_GT(std::fabs(clip.samples()[static_cast<std::size_t>(0.1 * rate) * 2]), 0.0f);
    EXPECT_EQ(clip.samples()[static_cast<std::size_t>(0.5 * rate) * 2], 0.0f);

    SynthSequencer once(120, 4, false, 0);
    once.note(voice, 3.5, 1, 69);
    const AudioClip cut = once.render("once");
    // Index 2 is the left sample of the second frame, silent because nothing wraps round without
    // the loop.
    EXPECT_EQ(cut.samples()[2], 0.0f);
    EXPECT_EQ(cut.samples().back(), 0.0f);  // faded out at its end
}

TEST(AudioClip, ConvertsToStereo16AndBack) {
    const AudioClip mono("m", 1, {0.5f, -1.0f, 2.0f});
    // Each mono sample is written to both sides. 0.5 * 32767 = 16383.5 rounds to 16384, -1 maps to
    // -32767, and 2 is clamped to full scale.
    EXPECT_EQ(mono.toStereo16(), (std::vector<int16_t>{16384, 16384, -32767, -32767, 32767, 32767}));
    const AudioClip back = AudioClip::fromPcm16("b", 2, mono.toStereo16());
    EXPECT_EQ(back.frames(), 3u);
    EXPECT_NEAR(back.samples()[0], 0.5f, 1e-4f);
    EXPECT_EQ(AudioClip("odd", 2, {0.1f, 0.2f, 0.3f}).frames(), 1u);  // a torn last frame is dropped
}

}  // namespace
}  // namespace engine
