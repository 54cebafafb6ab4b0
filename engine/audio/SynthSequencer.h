#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRenderer.h"

namespace engine {

/// A voice of a piece: a tone recipe whose pitch and held time each note
/// sets, placed in the stereo field (pan -1 left .. 1 right).
struct Instrument {
    Tone tone;
    float pan = 0;
};

/// Lays notes on a beat grid and mixes them into a stereo clip.
///
/// A looping piece is exactly `beats` long and wraps: a note still sounding
/// at the end carries on at the start, so the loop point is as smooth as any
/// other instant of the music. A piece without loop is `beats` long plus a
/// tail for the last notes to ring out, and fades to silence at its end.
///
/// Identical notes (same instrument, pitch and length) are rendered once and
/// mixed again, which keeps drum tracks and repeated bars cheap. The
/// instruments must outlive the sequencer.
class SynthSequencer {
  public:
    SynthSequencer(float bpm, double beats, bool loop, double tailSeconds = 1.5);

    /// A note of `instrument` at `beat`, held `beats` long, MIDI pitch
    /// `midi`, loudness `velocity` (0..1).
    void note(const Instrument& instrument, double beat, double beats, float midi, float velocity = 1);
    /// The instrument's tone as it is (its own pitch and length): drums.
    void hit(const Instrument& instrument, double beat, float velocity = 1);

    double secondsPerBeat() const { return secondsPerBeat_; }

    /// The mix, scaled so its loudest sample is `peak`.
    AudioClip render(std::string name, float peak = 0.8f) const;

  private:
    void mix(const std::vector<float>& samples, double beat, float velocity, float pan);

    double secondsPerBeat_;
    bool loop_;
    std::size_t frames_;
    std::vector<float> left_, right_;
    SynthRenderer renderer_;
    std::map<std::tuple<const Instrument*, float, double>, std::vector<float>> rendered_;
};

}  // namespace engine
