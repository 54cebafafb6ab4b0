#include "engine/audio/SynthRenderer.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr float rate = AudioClip::sampleRate;
constexpr int tableSize = 4096;

const std::array<float, tableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, tableSize + 1> t{};
        for (int i = 0; i <= tableSize; ++i)
            t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / tableSize));
        return t;
    }();
    return table;
}

float sine(float phase) {
    const float x = phase * tableSize;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    const auto& t = sineTable();
    return t[i] + (t[i + 1] - t[i]) * f;
}

/// Band-limiting correction at a waveform jump (polyBLEP), so saw and square
/// waves do not alias into a harsh buzz. `dt` is the phase step per sample.
float blep(float phase, float dt) {
    if (phase < dt) {
        const float t = phase / dt;
        return t + t - t * t - 1;
    }
    if (phase > 1 - dt) {
        const float t = (phase - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

/// The fractional part of a non-negative phase. (std::floor is a library
/// call on the baseline x86-64 target and would dominate the render loop.)
float wrap(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

struct Oscillator {
    const Tone& tone;
    uint32_t noise;
    float phase = 0;

    float next(float dt) {
        float v = 0;
        switch (tone.wave) {
            case Wave::Sine:
                v = sine(phase);
                break;
            case Wave::Triangle:
                v = 1 - 4 * std::fabs(phase - 0.5f);
                break;
            case Wave::Saw:
                v = 2 * phase - 1 - blep(phase, dt);
                break;
            case Wave::Square:
                v = (phase < tone.duty ? 1.0f : -1.0f) + blep(phase, dt) -
                    blep(wrap(phase - tone.duty + 1), dt);
                break;
            case Wave::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                v = static_cast<float>(noise) / 2147483648.0f - 1;
                break;
        }
        phase += dt;
        if (phase >= 1) phase -= 1;  // dt < 1: every tone is below the sample rate
        return v;
    }
};

/// One-pole filter coefficient for a cutoff in Hz.
float poleFor(float hz) {
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * hz / rate);
}

}  // namespace

float Envelope::at(float t, float heldFor) const {
    auto held = [this](float s) {
        if (s < attack) return s / attack;
        s -= attack;
        if (s < decay) return 1 - (1 - sustain) * (s / decay);
        return sustain;
    };
    if (t < heldFor) return held(t);
    const float r = t - heldFor;
    return r >= release ? 0 : held(heldFor) * (1 - r / release);
}

float midiHz(float note) {
    return 440.0f * std::exp2((note - 69) / 12);
}

const std::vector<float>& SynthRenderer::render(const Tone& tone) {
    const auto frames = static_cast<std::size_t>(tone.seconds() * rate);
    scratch_.assign(frames, 0);
    Oscillator osc{tone, tone.seed ? tone.seed : 1};
    // The glide is exponential: the step grows by a fixed ratio per sample
    // while the tone is held. Vibrato is small enough (cents) for the
    // linear form of 2^x.
    const float octavesPerSecond =
        tone.endHz > 0 && tone.held > 0 ? std::log2(tone.endHz / tone.startHz) / tone.held : 0;
    const float glideRatio = std::exp2(octavesPerSecond / rate);
    const float vibratoDepth = tone.vibratoHz > 0 ? tone.vibratoCents / 1200 * std::numbers::ln2_v<float> : 0;
    const float low = tone.lowpassHz > 0 ? poleFor(tone.lowpassHz) : 1;
    const float high = tone.highpassHz > 0 ? poleFor(tone.highpassHz) : 0;
    float step = tone.startHz / rate;
    float lowState = 0, highState = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        if (t < tone.held) step *= glideRatio;
        float dt = step;
        if (vibratoDepth > 0) dt *= 1 + vibratoDepth * sine(wrap(tone.vibratoHz * t));
        dt = std::min(dt, 0.49f);  // never above half the sample rate
        const float v = osc.next(dt) * tone.gain * tone.envelope.at(t, tone.held);
        lowState += low * (v - lowState);
        highState += high * (lowState - highState);
        scratch_[i] = lowState - highState;
        // Decaying filter states would sink into denormal floats, which are
        // many times slower to compute with; inaudible values become zero.
        if (std::fabs(lowState) < 1e-12f) lowState = 0;
        if (std::fabs(highState) < 1e-12f) highState = 0;
    }
    return scratch_;
}

void SynthRenderer::add(std::vector<float>& out, std::size_t at, const Tone& tone) {
    const auto& samples = render(tone);
    if (out.size() < at + samples.size()) out.resize(at + samples.size(), 0);
    for (std::size_t i = 0; i < samples.size(); ++i) out[at + i] += samples[i];
}

}  // namespace engine
