#include <array>
#include <string_view>

#include "engine/audio/SynthSequencer.h"
#include "game/sound/GameClips.h"

// The game's music, written as code: chord progressions with bass, pad,
// arpeggio, a chord-tone melody and drum patterns. Every piece stays in its
// key; loops are whole bars so they repeat on the beat.

namespace game {
namespace {

using namespace engine;

struct Chord {
    int root;  // MIDI note of the chord root in the bass octave (around C3 = 48)
    bool minor;
    std::array<int, 3> tones() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

Instrument pad() {
    Tone t{.wave = Wave::Saw, .envelope = {0.35f, 0.4f, 0.8f, 0.6f}, .gain = 0.12f, .lowpassHz = 900};
    return {t, 0};
}
Instrument bass(float gain = 0.5f, Wave wave = Wave::Triangle) {
    Tone t{.wave = wave, .envelope = {0.005f, 0.12f, 0.6f, 0.06f}, .gain = gain, .lowpassHz = 600};
    return {t, 0};
}
Instrument pluck(float pan) {
    Tone t{.wave = Wave::Square,
           .envelope = {0.003f, 0.15f, 0.15f, 0.12f},
           .gain = 0.14f,
           .duty = 0.25f,
           .lowpassHz = 2400};
    return {t, pan};
}
Instrument lead(Wave wave = Wave::Triangle, float gain = 0.32f) {
    Tone t{.wave = wave,
           .envelope = {0.02f, 0.1f, 0.75f, 0.15f},
           .gain = gain,
           .vibratoHz = 5.5f,
           .vibratoCents = 12,
           .lowpassHz = 3500};
    return {t, 0.15f};
}
Instrument kick() {
    Tone t{.startHz = 150, .endHz = 42, .held = 0.12f, .envelope = {0.002f, 0.12f, 0.3f, 0.1f}, .gain = 0.9f};
    return {t, 0};
}
Instrument snare() {
    Tone t{.wave = Wave::Noise,
           .held = 0.05f,
           .envelope = {0.001f, 0.06f, 0.25f, 0.1f},
           .gain = 0.35f,
           .lowpassHz = 6000,
           .highpassHz = 900,
           .seed = 7};
    return {t, 0.05f};
}
Instrument hat() {
    Tone t{.wave = Wave::Noise,
           .held = 0.01f,
           .envelope = {0.001f, 0.02f, 0.2f, 0.03f},
           .gain = 0.18f,
           .highpassHz = 7000,
           .seed = 11};
    return {t, -0.25f};
}
Instrument bell(float pan = 0) {
    Tone t{.envelope = {0.002f, 0.4f, 0.0f, 0.3f}, .gain = 0.4f};
    return {t, pan};
}

/// Drum and bass steps: one character per sixteenth of a bar ('x' hit,
/// 'o' bass an octave up, '.' rest).
void drumBar(SynthSequencer& seq, const Instrument& drum, double barBeat, std::string_view steps,
             float velocity) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i] != '.') seq.hit(drum, barBeat + 0.25 * static_cast<double>(i), velocity);
}
void bassBar(SynthSequencer& seq, const Instrument& voice, double barBeat, std::string_view steps, int root) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == '.') continue;
        std::size_t len = 1;
        while (i + len < steps.size() && steps[i + len] == '-') ++len;
        seq.note(voice, barBeat + 0.25 * static_cast<double>(i), 0.25 * static_cast<double>(len) * 0.9,
                 static_cast<float>(root - 12 + (steps[i] == 'o' ? 12 : 0)));
    }
}

/// What plays over each chord of a piece.
struct Style {
    std::string_view bass;  // sixteenth steps, see bassBar
    std::string_view kick, snare, hat;
    double arpStep = 0.5;       // beats between arpeggio notes; 0: no arpeggio
    std::array<int, 8> melody;  // chord-tone indices per half bar, 0..5 over two octaves; -1 rest
    float drums = 1;            // drum loudness
};

void playChords(SynthSequencer& seq, const std::vector<Chord>& chords, const Style& style, int key) {
    const Instrument padVoice = pad(), bassVoice = bass(), arp = pluck(-0.35f), tune = lead();
    const Instrument kickVoice = kick(), snareVoice = snare(), hatVoice = hat();
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double at = 4.0 * static_cast<double>(bar);
        const Chord& chord = chords[bar];
        const auto tones = chord.tones();
        for (int tone : tones) seq.note(padVoice, at, 3.8, static_cast<float>(tone + 12), 0.8f);
        bassBar(seq, bassVoice, at, style.bass, chord.root);
        if (style.arpStep > 0)
            for (int i = 0; i * style.arpStep < 4; ++i) {
                const int up = i % 4 == 3 ? 1 : i % 4;  // 0 1 2 1: up and back down
                seq.note(arp, at + i * style.arpStep, style.arpStep * 0.8, static_cast<float>(tones[up] + 24),
                         0.9f);
            }
        for (int half = 0; half < 2; ++half) {
            const int pick = style.melody[(bar * 2 + half) % style.melody.size()];
            if (pick < 0) continue;
            const int note = tones[pick % 3] + 24 + 12 * (pick / 3);
            seq.note(tune, at + 2 * half, 1.7, static_cast<float>(note + (note < key + 24 ? 12 : 0)));
        }
        drumBar(seq, kickVoice, at, style.kick, style.drums);
        drumBar(seq, snareVoice, at, style.snare, style.drums);
        drumBar(seq, hatVoice, at, style.hat, style.drums * 0.8f);
    }
}

AudioClip loopOf(const char* name, float bpm, const std::vector<Chord>& chords, const Style& style, int key) {
    SynthSequencer seq(bpm, 4.0 * static_cast<double>(chords.size()), true);
    playChords(seq, chords, style, key);
    return seq.render(name);
}

// C major, calm: I V vi IV, I V IV V.
AudioClip menuTheme() {
    const Style style{.bass = "x-------x---o---",
                      .kick = "",
                      .snare = "",
                      .hat = "",
                      .arpStep = 0.5,
                      .melody = {2, 1, 0, 4, 1, 2, 3, -1}};
    return loopOf("musicMenu", 120, {{48, 0}, {43, 0}, {45, 1}, {41, 0}, {48, 0}, {43, 0}, {41, 0}, {43, 0}},
                  style, 48);
}

// The three battle turns rise in key and drive: A minor, D minor, E minor.
AudioClip battleTurn(const char* name, float bpm, int shift, std::string_view hats) {
    const Style style{.bass = "x.x.o.x.x.x.o.x.",
                      .kick = "x.......x.x.....",
                      .snare = "....x.......x...",
                      .hat = hats,
                      .arpStep = 0.5,
                      .melody = {0, 2, 1, -1, 2, 4, 3, 1},
                      .drums = 0.9f};
    const int a = 45 + shift;  // i VI III VII of the minor key
    return loopOf(name, bpm,
                  {{a, 1}, {a - 4, 0}, {a + 3, 0}, {a - 2, 0}, {a, 1}, {a - 4, 0}, {a - 2, 0}, {a - 5, 0}},
                  style, a);
}
AudioClip turn1() {
    return battleTurn("musicTurn1", 132, 0, "x.x.x.x.x.x.x.x.");
}
AudioClip turn2() {
    return battleTurn("musicTurn2", 140, -7, "x.xxx.x.x.xxx.x.");
}
AudioClip turn3() {
    return battleTurn("musicTurn3", 148, -5, "xxxxxxxxxxxxxxxx");
}

// C minor, heavy: i bVI bVII V with a square lead and pounding kick.
AudioClip bossTheme() {
    const Style style{.bass = "xoxoxoxoxoxoxoxo",
                      .kick = "x...x...x...x.x.",
                      .snare = "....x.......x..x",
                      .hat = "..x...x...x...x.",
                      .arpStep = 0.25,
                      .melody = {0, 1, 2, 1, 3, 2, 1, 0}};
    return loopOf("musicBoss", 150, {{48, 1}, {44, 0}, {46, 0}, {43, 0}, {48, 1}, {44, 0}, {41, 1}, {43, 0}},
                  style, 48);
}

// A minor, slow and tense, over a heartbeat.
AudioClip lowHealthTheme() {
    const Style style{.bass = "x---------------",
                      .kick = "x..x............",
                      .snare = "",
                      .hat = "",
                      .arpStep = 1,
                      .melody = {-1, 2, -1, 1, -1, 0, -1, 2},
                      .drums = 1.1f};
    return loopOf("musicLowHealth", 96, {{45, 1}, {41, 0}, {50, 1}, {40, 0}}, style, 45);
}

/// A short phrase of bell notes over a held chord, then silence.
AudioClip sting(const char* name, float bpm, const std::vector<std::pair<double, int>>& notes, Chord chord) {
    SynthSequencer seq(bpm, 8, false, 1.2);
    const Instrument bells = bell(0.1f), padVoice = pad(), low = bass(0.4f);
    for (auto [beat, midi] : notes) seq.note(bells, beat, 0.4, static_cast<float>(midi));
    for (int tone : chord.tones()) seq.note(padVoice, 4, 3.5, static_cast<float>(tone + 12));
    seq.note(low, 4, 3.5, static_cast<float>(chord.root - 12));
    return seq.render(name);
}
AudioClip victorySting() {
    return sting("stingVictory", 150, {{0, 72}, {0.5, 76}, {1, 79}, {1.5, 84}, {2.5, 79}, {3, 84}, {4, 88}},
                 {48, false});
}
AudioClip defeatSting() {
    return sting("stingDefeat", 100, {{0, 67}, {1, 65}, {2, 63}, {3, 62}, {4, 60}}, {48, true});
}

}  // namespace

const std::vector<engine::SynthRecipe>& musicClips() {
    static const std::vector<engine::SynthRecipe> recipes{
        {"musicMenu", menuTheme},       {"musicTurn1", turn1},        {"musicTurn2", turn2},
        {"musicTurn3", turn3},          {"musicBoss", bossTheme},     {"musicLowHealth", lowHealthTheme},
        {"stingVictory", victorySting}, {"stingDefeat", defeatSting},
    };
    return recipes;
}

}  // namespace game
