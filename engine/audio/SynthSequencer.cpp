/*
 * Builds a stereo piece by adding rendered tones into two float buffers whose length the
 * constructor fixes. note() and hit() look up their tone in rendered_, render it on a miss and
 * hand the mono samples to mix(), which applies velocity and pan at the beat's frame. render()
 * then scales the sum to the wanted peak and converts it to 16-bit, leaving the buffers as they
 * are, so more notes can follow.
 */
#include "engine/audio/SynthSequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

SynthSequencer::SynthSequencer(float bpm, double beats, bool loop, double tailSeconds)
    : secondsPerBeat_(60.0 / bpm), loop_(loop) {
    const double seconds = beats * secondsPerBeat_ + (loop ? 0 : tailSeconds);
    frames_ = static_cast<std::size_t>(std::llround(seconds * AudioClip::sampleRate));
    left_.assign(frames_, 0);
    right_.assign(frames_, 0);
}

void SynthSequencer::note(const Instrument& instrument, double beat, double beats, float midi,
                          float velocity) {
    // Velocity and pan stay out of the key because mix() applies them afterwards, so a louder
    // repeat reuses the same samples.
    auto key = std::make_tuple(&instrument, midi, beats);
    auto it = rendered_.find(key);
    if (it == rendered_.end()) {
        Tone tone = instrument.tone;
        // Keeps the instrument's sweep as a ratio, so it follows the note's pitch: 400 to 200 Hz
        // gives 0.5, and a note at 440 Hz glides to 220. Ratio 0 leaves endHz at 0, meaning no
        // sweep.
        const float ratio = tone.endHz > 0 ? tone.endHz / tone.startHz : 0;
        tone.startHz = midiHz(midi);
        tone.endHz = tone.startHz * ratio;
        tone.held = static_cast<float>(beats * secondsPerBeat_);
        it = rendered_.emplace(key, renderer_.render(tone)).first;
    }
    mix(it->second, beat, velocity, instrument.pan);
}

void SynthSequencer::hit(const Instrument& instrument, double beat, float velocity) {
    auto key = std::make_tuple(&instrument, 0.0f, 0.0);
    auto it = rendered_.find(key);
    if (it == rendered_.end()) it = rendered_.emplace(key, renderer_.render(instrument.tone)).first;
    mix(it->second, beat, velocity, instrument.pan);
}

void SynthSequencer::mix(const std::vector<float>& samples, double beat, float velocity, float pan) {
    if (frames_ == 0) return;
    // Equal-power panning keeps a voice equally loud wherever it sits.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float gainLeft = std::cos(angle) * velocity, gainRight = std::sin(angle) * velocity;
    // The modulo keeps `at` below frames_, so the first run below has at least one frame.
    std::size_t at =
        static_cast<std::size_t>(std::llround(beat * secondsPerBeat_ * AudioClip::sampleRate)) % frames_;
    std::size_t done = 0;
    while (done < samples.size()) {
        const std::size_t run = std::min(samples.size() - done, frames_ - at);
        for (std::size_t i = 0; i < run; ++i) {
            left_[at + i] += samples[done + i] * gainLeft;
            right_[at + i] += samples[done + i] * gainRight;
        }
        done += run;
        if (!loop_) break;  // a piece without loop cuts what runs past its end
        at = 0;
    }
}

AudioClip SynthSequencer::render(std::string name, float peak) const {
    float loudest = 0;
    for (std::size_t i = 0; i < frames_; ++i)
        loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
    // An all-silent mix would otherwise divide by zero.
    const float scale = loudest > 0 ? peak / loudest : 0;
    // The last 50 ms of a piece without loop fade out, so it never ends on a click.
    const std::size_t fade = loop_ ? 0 : std::min<std::size_t>(frames_, AudioClip::sampleRate / 20);
    // Straight to 16-bit: a float copy of a whole piece would double what
    // the music costs while it is made.
    std::vector<int16_t> pcm(frames_ * 2);
    for (std::size_t i = 0; i < frames_; ++i) {
        const std::size_t left = frames_ - i;
        // With a fade of 4 frames the last factors are 3/4, 2/4, 1/4 and 0. A looping piece has
        // fade 0, which `left` (at least 1) never reaches, so nothing divides by it.
        const float f = left <= fade ? static_cast<float>(left - 1) / static_cast<float>(fade) : 1.0f;
        pcm[2 * i] = AudioClip::toPcm16(left_[i] * scale * f);
        pcm[2 * i + 1] = AudioClip::toPcm16(right_[i] * scale * f);
    }
    return AudioClip::fromPcm16(std::move(name), 2, std::move(pcm));
}

}  // namespace engine
