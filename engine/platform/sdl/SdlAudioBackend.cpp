/*
 * Plays clips through SDL_mixer, mapping each voice to one main sound and a number of one-shots on
 * shared mixer channels. A clip that is ready starts at once; others wait in the voice's state
 * until update() finds them ready. Each started sound is remembered as a claim, a channel plus a
 * ticket, because the mixer reuses channels: holds() tells whether the claim still owns its
 * channel before it is halted or its volume changed. Converted clips are cached until the backend
 * is destroyed.
 */
#include "engine/platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int startChannels = 32;
// Doubling from 32 reaches this limit after three rounds.
constexpr int maxChannels = 256;

int mixVolume(float volume) {
    // Adding 0.5 rounds to the nearest step: with a mixer maximum of 128, volume 0.7 gives 90, not
    // 89.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::shared_ptr<AudioBackend> SdlAudioBackend::create(const Time* time) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
        return std::make_shared<NullAudioBackend>(time);
    }
    // No format changes allowed: SDL converts for the device, so our 44100 Hz
    // stereo 16-bit samples can be handed to the mixer as they are.
    if (Mix_OpenAudioDevice(AudioClip::sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::info(std::string("audio: no sound device (") + Mix_GetError() + "), playing silently");
        // Balances the successful SDL_InitSubSystem, as no backend exists whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<NullAudioBackend>(time);
    }
    auto backend = std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend());
    // One ticket per channel, sized by what the mixer really allocated.
    backend->tickets_.assign(static_cast<std::size_t>(Mix_AllocateChannels(startChannels)), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops before the chunks are freed, since a playing channel reads their samples.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::Voice SdlAudioBackend::openVoice() {
    Voice voice = nextVoice_++;
    // Indexing creates the empty state; calls for a voice not in the map are ignored.
    voices_[voice];
    return voice;
}

void SdlAudioBackend::closeVoice(Voice voice) {
    stop(voice);
    voices_.erase(voice);
}

void SdlAudioBackend::play(Voice voice, const ClipPtr& clip, float volume, bool loop) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) return;
    VoiceState& state = it->second;
    // A new main sound replaces both the playing one and one still waiting. A null clip returned
    // earlier, leaving them as they were.
    halt(state.main);
    state.main = {};
    state.mainWaiting.reset();
    if (clip->ready())
        startMain(state, {clip, volume, loop});
    else
        state.mainWaiting = Waiting{clip, volume, loop};
}

void SdlAudioBackend::playOneShot(Voice voice, const ClipPtr& clip, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) return;
    if (clip->ready())
        startOneShot(it->second, {clip, volume, false});
    else
        it->second.oneShotsWaiting.push_back({clip, volume, false});
}

void SdlAudioBackend::startMain(VoiceState& voice, const Waiting& play) {
    voice.main = start(chunkFor(play.clip), play.volume, play.loop);
}

void SdlAudioBackend::startOneShot(VoiceState& voice, const Waiting& play) {
    // Finished one-shots are cleared out here, so the list does not grow with every shot played.
    std::erase_if(voice.oneShots, [this](const Claim& c) { return !holds(c); });
    Claim claim = start(chunkFor(play.clip), play.volume, false);
    if (claim.channel >= 0) voice.oneShots.push_back(claim);
}

void SdlAudioBackend::update() {
    for (auto& [id, voice] : voices_) {
        if (voice.mainWaiting && voice.mainWaiting->clip->ready()) {
            // Copied first, because reset() destroys the value startMain() needs.
            const Waiting play = *voice.mainWaiting;
            voice.mainWaiting.reset();
            startMain(voice, play);
        }
        auto& shots = voice.oneShotsWaiting;
        for (auto shot = shots.begin(); shot != shots.end();) {
            if (!shot->clip->ready()) {
                ++shot;
                continue;
            }
            startOneShot(voice, *shot);
            shot = shots.erase(shot);
        }
    }
}

void SdlAudioBackend::stop(Voice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    halt(it->second.main);
    for (const Claim& c : it->second.oneShots) halt(c);
    // Clearing the state also drops waiting sounds, so a clip that becomes ready later stays
    // silent. The voice itself remains open.
    it->second = {};
}

bool SdlAudioBackend::isPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    // A main sound waiting for its clip counts as playing; one-shots do not count.
    return it != voices_.end() && (it->second.mainWaiting || holds(it->second.main));
}

void SdlAudioBackend::setVolume(Voice voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // A waiting sound takes the new volume when it starts. One-shots keep the volume they were
    // given.
    if (it->second.mainWaiting) it->second.mainWaiting->volume = volume;
    if (holds(it->second.main)) Mix_Volume(it->second.main.channel, mixVolume(volume));
}

Mix_Chunk* SdlAudioBackend::chunkFor(const ClipPtr& clip) {
    // The key is the clip's address, which cannot be reused for another clip while the entry holds
    // this one. A failed load is cached too, so it is logged once and start() then returns an
    // empty claim.
    auto [it, added] = chunks_.try_emplace(clip.get());
    Chunk& entry = it->second;
    if (added) {
        entry.clip = clip;
        // A stereo clip already has the mixer's layout: the chunk plays its
        // samples where they are (the entry keeps the clip alive), so long
        // music is not held twice. A mono one is spread to both sides.
        if (clip->channels() != 2) entry.pcm = clip->toStereo16();
        const std::vector<int16_t>& pcm = clip->channels() == 2 ? clip->pcm16() : entry.pcm;
        // The mixer does not copy these samples, so the vector must stay alive and unchanged as
        // long as the chunk.
        entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.data())),
                                        static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
        if (!entry.chunk) Log::error("audio: cannot load clip " + clip->name() + ": " + Mix_GetError());
    }
    return entry.chunk;
}

SdlAudioBackend::Claim SdlAudioBackend::start(Mix_Chunk* chunk, float volume, bool loop) {
    if (!chunk) return {};
    int channel = freeChannel();
    if (channel < 0 && static_cast<int>(tickets_.size()) < maxChannels) {
        // Every channel is busy: add more.
        channel = static_cast<int>(tickets_.size());
        // The old size is the index of the first new channel: with 32 busy, the sound takes
        // channel 32 of 64.
        tickets_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channel * 2)), 0);
    }
    if (channel < 0) return {};  // too much at once: this sound is dropped
    // The volume is set before the start so the first buffer is not too loud.
    Mix_Volume(channel, mixVolume(volume));
    // A loop count of -1 repeats endlessly, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    const Claim claim{channel, nextTicket_++};
    // Overwriting the ticket ends any older claim on this channel.
    tickets_[static_cast<std::size_t>(channel)] = claim.ticket;
    return claim;
}

int SdlAudioBackend::freeChannel() const {
    for (int channel = 0; channel < static_cast<int>(tickets_.size()); ++channel)
        if (Mix_Playing(channel) == 0) return channel;
    return -1;
}

bool SdlAudioBackend::holds(const Claim& claim) const {
    // The ticket tells this sound from a later one on the same channel: a claim on channel 3 with
    // ticket 7 fails once channel 3 carries ticket 12. Testing the channel first keeps a negative
    // index out of tickets_.
    return claim.channel >= 0 && tickets_[static_cast<std::size_t>(claim.channel)] == claim.ticket &&
           Mix_Playing(claim.channel) != 0;
}

void SdlAudioBackend::halt(const Claim& claim) {
    // Without the check, an old claim would cut off another voice's sound.
    if (holds(claim)) Mix_HaltChannel(claim.channel);
}

}  // namespace engine
