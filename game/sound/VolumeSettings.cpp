/*
 * Keeps the two volumes directly in the preference store, with no cached value to hold in step.
 * Reads go through storedVolume, and anything it rejects becomes 1; the setters go through store,
 * which checks, saves and then signals, so listeners already read the new value.
 */
#include "game/sound/VolumeSettings.h"

#include "engine/core/Log.h"
#include "engine/store/PrefStore.h"
#include "game/data/GameError.h"
#include "game/data/SessionValue.h"

namespace game {

VolumeSettings& VolumeSettings::current() {
    return SessionValue<VolumeSettings>::get();
}

namespace {

// NaN fails both comparisons, so it needs no test of its own; 0 and 1 pass.
bool isVolume(float volume) {
    return volume >= 0 && volume <= 1;
}

}  // namespace

bool VolumeSettings::storedVolume(const char* key) const {
    return store_.kindOf(key) == engine::PrefStore::Kind::Float && isVolume(store_.getFloat(key));
}

float VolumeSettings::volumeAt(const char* key) const {
    return storedVolume(key) ? store_.getFloat(key) : 1;
}

float VolumeSettings::sound() const {
    return volumeAt(soundKey);
}

float VolumeSettings::music() const {
    return volumeAt(musicKey);
}

void VolumeSettings::store(const char* key, float volume) {
    if (!isVolume(volume)) throw GameError("INVALID_AMOUNT");
    store_.setFloat(key, volume);
    changed_();
}

void VolumeSettings::setSound(float volume) {
    store(soundKey, volume);
}

void VolumeSettings::setMusic(float volume) {
    store(musicKey, volume);
}

void VolumeSettings::storeMissingAsFull() {
    for (const char* key : {soundKey, musicKey}) {
        if (storedVolume(key)) continue;
        // An absent key is filled silently; an unusable one, such as a float of 1.5, is logged
        // with its old value before that is overwritten.
        if (store_.hasKey(key))
            engine::Log::error(std::string("stored ") + key + " is not a volume (" + store_.formatted(key) +
                               "); set to 1");
        store_.setFloat(key, 1);
    }
}

}  // namespace game
