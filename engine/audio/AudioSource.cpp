/*
 * Forwards a source's clip, loop flag and volume to one backend voice. ready() opens that voice on
 * the first permitted play, and backend_ stays null until then, which turns stop(), setVolume()
 * and isPlaying() into no-ops or false.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

// Leaves backend_ and voice_ at their defaults; sharing a voice would let one source close the
// other's.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_) {}

AudioSource::~AudioSource() {
    release();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (backend_) backend_->setVolume(voice_, volume_);
}

void AudioSource::play() {
    if (!clip_) return;
    if (AudioBackend* backend = ready()) backend->play(voice_, clip_, volume_, loop_);
}

void AudioSource::stop() {
    if (backend_) backend_->stop(voice_);
}

bool AudioSource::isPlaying() const {
    return backend_ && backend_->isPlaying(voice_);
}

void AudioSource::playOneShot(const ClipPtr& clip, float volumeScale) {
    if (!clip) return;
    if (AudioBackend* backend = ready())
        backend->playOneShot(voice_, clip, volume_ * std::max(volumeScale, 0.0f));
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    release();
}

// The active check comes first, so a disabled source opens no voice. Without a service backend_
// stays null and the next play looks again.
AudioBackend* AudioSource::ready() {
    if (!isActiveAndEnabled()) return nullptr;
    if (!backend_) {
        backend_ = engine().service<AudioBackend>();
        if (backend_) voice_ = backend_->openVoice();
    }
    return backend_;
}

void AudioSource::release() {
    if (backend_) backend_->closeVoice(voice_);
    // Lets onDestroy() and the destructor both call this while the voice is closed once.
    backend_ = nullptr;
}

}  // namespace engine
