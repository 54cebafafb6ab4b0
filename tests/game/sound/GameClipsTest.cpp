// The game's synthesized clips: audible, never clipping, loops that join.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/audio/ClipLibrary.h"
#include "game/sound/GameClips.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::ClipLibrary;
using engine::ClipPtr;

constexpr double rate = AudioClip::sampleRate;

/// Made once for the whole binary: making is the slow part.
const ClipLibrary& library() {
    // A function-local static is built on the first call, so whichever test runs first starts the
    // making and the others share the result.
    static const ClipLibrary made(gameClips(), ClipLibrary::Making::Background);
    return made;
}

float rms(const std::vector<float>& s) {
    // Summed in double, because adding very many small squares in float would lose precision.
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    // An empty clip counts as silent; without the test it would divide by zero.
    return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

/// The largest step between neighbouring samples of one channel.
float largestStep(const AudioClip& clip, int channel) {
    const auto& s = clip.samples();
    const std::size_t c = static_cast<std::size_t>(clip.channels());
    float step = 0;
    // Channels are interleaved, so the previous sample of the same channel lies c places back. For
    // channel 1 of a stereo clip the loop starts at index 3 and compares it with index 1.
    for (std::size_t i = c + channel; i < s.size(); i += c) step = std::max(step, std::fabs(s[i] - s[i - c]));
    return step;
}

TEST(ClipLibrary, EveryClipIsAudibleAndNeverClips) {
    std::cout << "clip library built in " << library().buildSeconds() * 1000 << " ms\n";
    // The two recipe lists together must account for every name, so a clip that is lost or entered
    // twice shows up here.
    ASSERT_EQ(library().names().size(), effectClips().size() + musicClips().size());
    for (const std::string& name : library().names()) {
        SCOPED_TRACE(name);
        ClipPtr clip = library().find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        const auto& s = clip->samples();
        // Compares by size without sign but returns the sample itself, which may be negative;
        // hence the fabs in the checks that follow.
        const float peak = *std::max_element(s.begin(), s.end(),
                                             [](float a, float b) { return std::fabs(a) < std::fabs(b); });
        // The peak must lie above 0.5 and at most at 0.9, which leaves headroom below full scale.
        // The rms check adds that a single loud spike in a silent clip is not enough.
        EXPECT_LE(std::fabs(peak), 0.9f);
        EXPECT_GT(std::fabs(peak), 0.5f);
        EXPECT_GT(rms(s), 0.02f);
    }
    EXPECT_EQ(library().find("noSuchClip"), nullptr);
}

TEST(ClipLibrary, EffectsAreShortAndMusicLoopsAreWholeBars) {
    for (const engine::SynthRecipe& r : effectClips()) {
        const double len = library().find(r.name)->length();
        EXPECT_GT(len, 0.02) << r.name;
        EXPECT_LT(len, 2.0) << r.name;
    }
    struct Loop {
        const char* name;
        double bpm;
        int bars;
    };
    for (Loop l : {Loop{"musicMenu", 120, 8},
                   {"musicTurn1", 132, 8},
                   {"musicTurn2", 140, 8},
                   {"musicTurn3", 148, 8},
                   {"musicBoss", 150, 8},
                   {"musicLowHealth", 96, 4}}) {
        ClipPtr clip = library().find(l.name);
        EXPECT_EQ(clip->channels(), 2);
        // Four beats a bar at 60 / bpm seconds each: musicMenu is 8 * 4 * 60 / 120 = 16 s,
        // musicBoss 12.8 s and musicLowHealth 10 s. The length may be off by one sample, since a
        // loop holds a whole number of them.
        EXPECT_NEAR(clip->length(), l.bars * 4 * 60 / l.bpm, 1.0 / rate) << l.name;
        // The menu music sits exactly on the 16 s limit, so the small slack is for rounding.
        EXPECT_LE(clip->length(), 16.0 + 1e-6) << l.name;
    }
}

TEST(ClipLibrary, LoopsJoinSmoothlyAndStingsEndInSilence) {
    // The running sound is an effect but is held to the same rule as the looping music.
    for (const char* name :
         {"musicMenu", "musicTurn1", "musicTurn2", "musicTurn3", "musicBoss", "musicLowHealth", "run"}) {
        ClipPtr clip = library().find(name);
        const auto& s = clip->samples();
        const std::size_t c = static_cast<std::size_t>(clip->channels());
        for (std::size_t ch = 0; ch < c; ++ch) {
            // The seam (last sample to first) is no rougher than the music itself.
            const float seam = std::fabs(s[ch] - s[s.size() - c + ch]);
            EXPECT_LE(seam, largestStep(*clip, static_cast<int>(ch))) << name;
        }
    }
    for (const char* name : {"stingVictory", "stingDefeat"}) {
        const auto& s = library().find(name)->samples();
        // Exactly zero at the end, so that a sting, which plays once, does not stop with a click.
        EXPECT_EQ(s.back(), 0.0f) << name;
        EXPECT_LT(std::fabs(s.front()), 0.01f) << name;
    }
}

TEST(GameClips, TheInterfaceSoundsAndTheMenuMusicAreMadeBeforeTheBattleMusic) {
    const auto& names = library().names();
    const auto at = [&](const char* name) {
        // The position in the library's name list stands for the order of making, which is what
        // this test is about.
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("buttonClick"), at("musicMenu"));
    EXPECT_LT(at("musicMenu"), at("musicTurn1"));
}

}  // namespace
}  // namespace game
