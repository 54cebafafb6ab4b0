#include "game/sound/VolumeSettings.h"

#include "engine/store/PrefStore.h"
#include "game/data/SessionValue.h"

namespace game {

VolumeSettings& VolumeSettings::current() {
    return SessionValue<VolumeSettings>::get();
}

float VolumeSettings::sound() const {
    return store_.getFloat(soundKey, 1);
}

float VolumeSettings::music() const {
    return store_.getFloat(musicKey, 1);
}

void VolumeSettings::setSound(float volume) {
    store_.setFloat(soundKey, volume);
    changed_();
}

void VolumeSettings::setMusic(float volume) {
    store_.setFloat(musicKey, volume);
    changed_();
}

void VolumeSettings::storeMissingAsFull() {
    for (const char* key : {soundKey, musicKey})
        if (!store_.hasKey(key)) store_.setFloat(key, 1);
}

}  // namespace game
