/*
 * Stores sound as 16-bit samples and converts to and from floats and stereo. A clip either owns
 * its samples or holds a future for another clip that does; the readers go through made(), which
 * picks the right one and waits if needed.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int channelCount(int channels) {
    return channels == 2 ? 2 : 1;
}

}  // namespace

// The finite check comes first because clamp would let a NaN through to lround. 0.5 becomes 16384,
// and -1 becomes -32767.
int16_t AudioClip::toPcm16(float s) {
    return static_cast<int16_t>(
        std::lround((std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f) * 32767.0f));
}

AudioClip::AudioClip(Pcm16, std::string name, int channels, std::vector<int16_t> pcm)
    : name_(std::move(name)), channels_(channelCount(channels)), pcm_(std::move(pcm)) {
    // Drops a trailing partial frame: 5 stereo values become 4.
    pcm_.resize(pcm_.size() - pcm_.size() % static_cast<std::size_t>(channels_));
}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channelCount(channels)) {
    pcm_.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels_));
    std::transform(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(pcm_.size()), pcm_.begin(),
                   toPcm16);
}

AudioClip::AudioClip(std::string name, std::shared_future<ClipPtr> made)
    : name_(std::move(name)), made_(std::move(made)) {}

bool AudioClip::ready() const {
    // A clip without a future owns its samples and is ready from the start; the zero timeout only
    // polls.
    return !made_.valid() || made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AudioClip AudioClip::fromPcm16(std::string name, int channels, std::vector<int16_t> pcm) {
    return AudioClip(Pcm16{}, std::move(name), channels, std::move(pcm));
}

std::vector<float> AudioClip::samples() const {
    const auto& pcm = made().pcm_;
    std::vector<float> out(pcm.size());
    // Dividing by 32768 keeps -32768 at exactly -1; 32767 comes out just under 1.
    std::transform(pcm.begin(), pcm.end(), out.begin(),
                   [](int16_t v) { return static_cast<float>(v) / 32768.0f; });
    return out;
}

std::vector<int16_t> AudioClip::toStereo16() const {
    const AudioClip& clip = made();
    if (clip.channels_ == 2) return clip.pcm_;
    std::vector<int16_t> out(clip.pcm_.size() * 2);
    for (std::size_t i = 0; i < clip.pcm_.size(); ++i) out[2 * i] = out[2 * i + 1] = clip.pcm_[i];
    return out;
}

}  // namespace engine
