/*
 * Keeps a table of open voices and a bounded log of play requests, and works out from the clock
 * whether a clip would still sound. A voice has to be opened first: requests for unknown voices
 * change nothing and are not logged. One-shots reach the log but leave the voice's state alone.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

AudioBackend::Voice NullAudioBackend::openVoice() {
    Voice voice = nextVoice_++;
    // Indexing inserts a default state, which is what makes the voice known to the other calls.
    voices_[voice];
    return voice;
}

void NullAudioBackend::closeVoice(Voice voice) {
    voices_.erase(voice);
}

void NullAudioBackend::play(Voice voice, const ClipPtr& clip, float volume, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) return;
    it->second = {clip, volume, loop, now()};
    record({voice, clip->name(), volume, loop, false});
}

void NullAudioBackend::playOneShot(Voice voice, const ClipPtr& clip, float volume) {
    if (!voices_.contains(voice) || !clip) return;
    record({voice, clip->name(), volume, false, true});
}

void NullAudioBackend::record(PlayRecord play) {
    // The oldest half goes at once, so a request costs no more than a copy.
    if (plays_.size() == playsKept)
        plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(playsKept / 2));
    plays_.push_back(std::move(play));
}

void NullAudioBackend::stop(Voice voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.clip.reset();
}

bool NullAudioBackend::isPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.clip) return false;
    const VoiceState& v = it->second;
    // ready() is tested before length(), which would wait for the samples. An unlooped 2 s clip
    // started at 10 s plays until 12 s.
    return v.loop || !time_ || !v.clip->ready() || now() - v.startedAt < v.clip->length();
}

void NullAudioBackend::setVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullAudioBackend::volumeOf(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

double NullAudioBackend::now() const {
    return time_ ? time_->unscaledTime() : 0;
}

}  // namespace engine
