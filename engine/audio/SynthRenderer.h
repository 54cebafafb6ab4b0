#pragma once

#include <vector>

#include "engine/audio/SynthTone.h"

namespace engine {

/// Renders tones into mono float buffers at the clip rate. Keeps one
/// scratch buffer, so rendering many notes does not allocate per note.
/// Not thread-safe: one renderer per thread.
class SynthRenderer {
  public:
    /// The tone's samples, valid until the next call.
    const std::vector<float>& render(const Tone& tone);

    /// Adds the tone into `out` starting at frame `at`, growing `out` when
    /// it runs past the end.
    void add(std::vector<float>& out, std::size_t at, const Tone& tone);

  private:
    std::vector<float> scratch_;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float midiHz(float note);

}  // namespace engine
