#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

AudioClip AudioClip::fromPcm16(std::string name, int channels, const std::vector<int16_t>& pcm) {
    std::vector<float> samples(pcm.size());
    std::transform(pcm.begin(), pcm.end(), samples.begin(), [](int16_t v) { return static_cast<float>(v) / 32768.0f; });
    return AudioClip(std::move(name), channels, std::move(samples));
}

std::vector<int16_t> AudioClip::toStereo16() const {
    auto to16 = [](float s) { return static_cast<int16_t>(std::lround(s * 32767.0f)); };
    std::vector<int16_t> out(frames() * 2);
    if (channels_ == 2) {
        std::transform(samples_.begin(), samples_.end(), out.begin(), to16);
    } else {
        for (std::size_t i = 0; i < samples_.size(); ++i) out[2 * i] = out[2 * i + 1] = to16(samples_[i]);
    }
    return out;
}

}  // namespace engine
