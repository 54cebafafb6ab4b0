#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Time;

/// Plays through SDL_mixer: 44100 Hz 16-bit stereo, every clip turned once
/// into a mixer chunk (kept until the backend goes). Each play or one-shot
/// takes a free mixer channel; a voice remembers which channels carry its
/// clip and its one-shots, so stop() and isPlaying() see only its own sound.
///
/// Make it with create(): the device is opened there, and when there is no
/// usable device the game runs on with a NullAudioBackend instead.
class SdlAudioBackend : public AudioBackend {
  public:
    /// The mixer backend, or a NullAudioBackend (one log line says why)
    /// when SDL audio or the mixer cannot open a device. `time` is handed
    /// to the null backend. Call after SDL_Init; the backend quits what it
    /// opened when destroyed.
    static std::shared_ptr<AudioBackend> create(const Time* time);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    Voice openVoice() override;
    void closeVoice(Voice voice) override;
    void play(Voice voice, const ClipPtr& clip, float volume, bool loop) override;
    void playOneShot(Voice voice, const ClipPtr& clip, float volume) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void setVolume(Voice voice, float volume) override;
    void update() override;
    bool hasDevice() const override { return true; }

  private:
    SdlAudioBackend() = default;

    /// A mixer channel as claimed by one play: the ticket tells whether the
    /// channel still carries that play or has been taken by another since.
    struct Claim {
        int channel = -1;
        unsigned ticket = 0;
    };
    /// A play asked for before its clip was made.
    struct Waiting {
        ClipPtr clip;
        float volume = 0;
        bool loop = false;
    };
    struct VoiceState {
        Claim main;
        std::vector<Claim> oneShots;
        std::optional<Waiting> mainWaiting;
        std::vector<Waiting> oneShotsWaiting;
    };
    struct Chunk {
        ClipPtr clip;  // keeps the clip alive while the chunk exists
        std::vector<int16_t>
            pcm;  // a mono clip spread to stereo, played by the chunk (which does not own it)
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* chunkFor(const ClipPtr& clip);
    void startMain(VoiceState& voice, const Waiting& play);
    void startOneShot(VoiceState& voice, const Waiting& play);
    /// Starts the chunk on a free channel (adding channels when all are busy).
    Claim start(Mix_Chunk* chunk, float volume, bool loop);
    int freeChannel() const;  // -1 when all are busy
    bool holds(const Claim& claim) const;
    void halt(const Claim& claim);

    std::unordered_map<Voice, VoiceState> voices_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<unsigned> tickets_;  // per mixer channel: the last ticket started on it
    unsigned nextTicket_ = 1;
    Voice nextVoice_ = 1;
};

}  // namespace engine
