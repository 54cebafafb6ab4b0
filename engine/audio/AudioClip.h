#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: PCM at 44100 frames per second, mono or stereo,
/// stored as signed 16-bit values (stereo interleaved left, right), the
/// mixer's own form and half the memory of floats. Immutable once made;
/// shared between sources through ClipPtr.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;

    /// `samples` holds frames × channels values; channels is 1 or 2 (any
    /// other count is treated as mono). Values are clamped into [-1, 1].
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// A float sample in [-1, 1] (clamped; not a number is silence) as 16 bits.
    static int16_t toPcm16(float sample);
    /// A clip from signed 16-bit PCM in the same layout.
    static AudioClip fromPcm16(std::string name, int channels, std::vector<int16_t> pcm);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    /// The samples as floats in [-1, 1]: a copy, for inspecting a clip.
    std::vector<float> samples() const;
    std::size_t frames() const { return pcm_.size() / static_cast<std::size_t>(channels_); }
    /// Seconds.
    double length() const { return static_cast<double>(frames()) / sampleRate; }

    /// Signed 16-bit stereo interleaved, mono copied to both sides: the form
    /// the mixer plays.
    std::vector<int16_t> toStereo16() const;

private:
    struct Pcm16 {};
    AudioClip(Pcm16, std::string name, int channels, std::vector<int16_t> pcm);

    std::string name_;
    int channels_;
    std::vector<int16_t> pcm_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
