#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Time;

/// What a voice was asked to play, in request order.
struct PlayRecord {
    AudioBackend::Voice voice = 0;
    std::string clip;  // the clip's name
    float volume = 0;  // as requested, before capping at 1
    bool loop = false;
    bool oneShot = false;  // laid over the voice by playOneShot
};

/// A backend that plays nothing and records the requests, for tests and
/// runs without a sound device. The record keeps the latest requests, at
/// most `playsKept`: a long run without a device must not grow with every
/// sound it would have made.
///
/// Whether a voice is playing: with a Time (the engine's), a clip played
/// without loop sounds for its length of unscaled time, as through a real
/// device, and stops by itself; looped clips, and every clip when no Time
/// is given, sound until stopped; a clip not yet made sounds until it is.
class NullAudioBackend : public AudioBackend {
  public:
    /// `time` must outlive the backend (the Engine's Time does: it is the
    /// engine's first member, its services go before it).
    explicit NullAudioBackend(const Time* time = nullptr) : time_(time) {}

    Voice openVoice() override;
    void closeVoice(Voice voice) override;
    void play(Voice voice, const ClipPtr& clip, float volume, bool loop) override;
    void playOneShot(Voice voice, const ClipPtr& clip, float volume) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void setVolume(Voice voice, float volume) override;
    bool hasDevice() const override { return false; }

    static constexpr std::size_t playsKept = 1024;

    /// The latest requests, oldest first.
    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    /// The current volume of the voice's clip; 0 for unknown voices.
    float volumeOf(Voice voice) const;
    /// Voices open now.
    std::size_t openVoices() const { return voices_.size(); }

  private:
    struct VoiceState {
        ClipPtr clip;
        float volume = 0;
        bool loop = false;
        double startedAt = 0;  // unscaled seconds
    };
    double now() const;
    void record(PlayRecord play);

    const Time* time_;
    Voice nextVoice_ = 1;
    std::unordered_map<Voice, VoiceState> voices_;
    std::vector<PlayRecord> plays_;
};

}  // namespace engine
