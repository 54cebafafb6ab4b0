#pragma once

#include <cstdint>

namespace engine {

/// Oscillator shapes of the synthesizer. Noise is white noise from a seeded
/// generator, so a recipe always renders the same samples.
enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// Attack-decay-sustain-release volume curve. Times in seconds, sustain a
/// level 0..1. The release starts when the tone's held time ends.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;

    /// The level at `t` seconds into a tone held for `held` seconds.
    float at(float t, float held) const;
};

/// One synthesized tone: an oscillator swept from startHz to endHz (an
/// exponential glide over the held time), shaped by an envelope and two
/// one-pole filters. Lasts held + envelope.release seconds.
struct Tone {
    Wave wave = Wave::Sine;
    float startHz = 440;
    float endHz = 0;    // 0: no sweep
    float held = 0.1f;  // seconds before the release begins
    Envelope envelope;
    float gain = 0.5f;       // peak amplitude before filtering
    float duty = 0.5f;       // pulse width of Square, 0..1
    float vibratoHz = 0;     // vibrato rate; 0: none
    float vibratoCents = 0;  // vibrato depth
    float lowpassHz = 0;     // 0: off
    float highpassHz = 0;    // 0: off
    uint32_t seed = 1;       // noise seed

    float seconds() const { return held + envelope.release; }
};

}  // namespace engine
