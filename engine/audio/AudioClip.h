#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

/// A sound held in memory: PCM at 44100 frames per second, mono or stereo,
/// stored as signed 16-bit values (stereo interleaved left, right), the
/// mixer's own form and half the memory of floats. Immutable once made;
/// shared between sources through ClipPtr.
///
/// A clip may be handed out while another thread still makes its samples:
/// ready() tells whether they are there; every other accessor but name()
/// waits for them.
class AudioClip {
  public:
    static constexpr int sampleRate = 44100;

    /// `samples` holds frames × channels values; channels is 1 or 2 (any
    /// other count is treated as mono). Values are clamped into [-1, 1].
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// A float sample in [-1, 1] (clamped; not a number is silence) as 16 bits.
    static int16_t toPcm16(float sample);
    /// A clip whose samples `made` delivers once they are made.
    AudioClip(std::string name, std::shared_future<ClipPtr> made);
    /// A clip from signed 16-bit PCM in the same layout.
    static AudioClip fromPcm16(std::string name, int channels, std::vector<int16_t> pcm);

    const std::string& name() const { return name_; }
    /// Whether the samples are made (never waits).
    bool ready() const;
    int channels() const { return made().channels_; }
    /// The samples as floats in [-1, 1]: a copy, for inspecting a clip.
    std::vector<float> samples() const;
    std::size_t frames() const { return made().pcm_.size() / static_cast<std::size_t>(channels()); }
    /// Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate; }

    /// Signed 16-bit stereo interleaved, mono copied to both sides: the form
    /// the mixer plays.
    std::vector<int16_t> toStereo16() const;
    /// The samples as stored (frames × channels values); valid as long as
    /// the clip lives and once ready().
    const std::vector<int16_t>& pcm16() const { return made().pcm_; }

  private:
    struct Pcm16 {};
    AudioClip(Pcm16, std::string name, int channels, std::vector<int16_t> pcm);
    /// The clip holding the samples: this one, or the one being made.
    const AudioClip& made() const { return made_.valid() ? *made_.get() : *this; }

    std::string name_;
    int channels_ = 1;
    std::vector<int16_t> pcm_;
    std::shared_future<ClipPtr> made_;  // valid while the samples come from another thread
};

}  // namespace engine
