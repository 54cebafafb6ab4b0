/*
 * Plays sources at the group's volume, and only while audible() holds. True means the request was
 * passed on; a source without a clip still stays silent.
 */
#include "engine/audio/SoundGroup.h"

namespace engine {

bool SoundGroup::ready(AudioSource* source) const {
    if (!source || !audible()) return false;
    if (source->volume() != volume_) source->setVolume(volume_);
    return true;
}

bool SoundGroup::play(AudioSource* source) const {
    if (!ready(source)) return false;
    source->play();
    return true;
}

bool SoundGroup::playOneShot(AudioSource* source, const ClipPtr& clip, float volumeScale) const {
    if (!ready(source)) return false;
    source->playOneShot(clip, volumeScale);
    return true;
}

}  // namespace engine
