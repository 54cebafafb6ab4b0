/*
 * Synthesizes the game's short sound effects instead of playing recordings. Small helpers describe
 * tones, SynthRenderer mixes them into one sample buffer, and the buffer is scaled to a fixed peak
 * before it becomes a clip. A tone's gain therefore sets its balance against the other layers, not
 * the loudness of the clip. The list at the end pairs names with recipe functions, and building it
 * renders nothing.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/audio/SynthRenderer.h"
#include "game/sound/GameClips.h"

// The game's short effects, each a few layered tones. Pitched effects keep
// to C major (C5 = 72) so interface jingles agree with the menu music.

namespace game {
namespace {

using namespace engine;

/// Tones laid at given start times (seconds) into one mono clip, scaled so
/// its loudest sample is `peak`.
struct Layer {
    double at;
    Tone tone;
};
AudioClip normalized(const char* name, std::vector<float> out, float peak) {
    float loudest = 0;
    // Samples swing both ways around zero, so the absolute value decides which is loudest.
    for (float s : out) loudest = std::max(loudest, std::fabs(s));
    // An empty or silent buffer is left alone, as the scale would divide by zero. A loudest sample
    // of 0.5 with a peak of 0.85 multiplies every sample by 1.7.
    if (loudest > 0)
        for (float& s : out) s *= peak / loudest;
    return AudioClip(name, 1, std::move(out));
}
AudioClip layered(const char* name, std::initializer_list<Layer> layers, float peak = 0.85f) {
    SynthRenderer renderer;
    // Starts empty and grows as tones are added, so the clip's length follows from its layers.
    std::vector<float> out;
    for (const Layer& layer : layers)
        renderer.add(out, static_cast<std::size_t>(layer.at * AudioClip::sampleRate), layer.tone);
    return normalized(name, std::move(out), peak);
}

// `held` is used twice, as the tone's length and inside the envelope. The same seed with the same
// settings describes the same noise, so recipes that want a different grain pass their own seed.
Tone noise(float held, float release, float lowpass, float highpass, uint32_t seed = 3) {
    return {.wave = Wave::Noise,
            .held = held,
            .envelope = {0.002f, held, 0.4f, release},
            .gain = 0.6f,
            .lowpassHz = lowpass,
            .highpassHz = highpass,
            .seed = seed};
}
// `note` is a MIDI note number, where 12 steps make an octave: 72 is C5 and 84 is C6.
Tone blip(Wave wave, float note, float held, float release = 0.08f, float gain = 0.4f) {
    return {.wave = wave,
            .startHz = midiHz(note),
            .held = held,
            .envelope = {0.003f, 0.05f, 0.6f, release},
            .gain = gain,
            .lowpassHz = 6000};
}
// Sets no wave, so Tone's default applies.
Tone bellTone(float note, float release = 0.35f) {
    return {.startHz = midiHz(note), .held = 0.05f, .envelope = {0.002f, 0.2f, 0.4f, release}, .gain = 0.45f};
}
// Takes frequencies in Hz, not notes; callers that glide between notes convert with midiHz first.
// A target below the start gives a falling sound.
Tone sweep(Wave wave, float fromHz, float toHz, float held, float release, float gain = 0.5f) {
    return {.wave = wave,
            .startHz = fromHz,
            .endHz = toHz,
            .held = held,
            .envelope = {0.005f, held, 0.5f, release},
            .gain = gain,
            .lowpassHz = 5000};
}
/// A run of bell notes `step` seconds apart.
AudioClip chime(const char* name, std::initializer_list<float> notes, double step) {
    SynthRenderer renderer;
    std::vector<float> out;
    // Start times add up: four notes with a step of 0.05 begin at 0, 0.05, 0.1 and 0.15 seconds.
    double at = 0;
    for (float note : notes) {
        renderer.add(out, static_cast<std::size_t>(at * AudioClip::sampleRate), bellTone(note));
        // Doubles the note an octave higher with a shorter release, so the overtone fades before
        // the note itself.
        renderer.add(out, static_cast<std::size_t>(at * AudioClip::sampleRate), bellTone(note + 12, 0.2f));
        at += step;
    }
    return normalized(name, std::move(out), 0.8f);
}

AudioClip swordSwing() {
    Tone whoosh = noise(0.12f, 0.1f, 2500, 400);
    // Replaces the envelope from noise() so that the sound swells over 0.06 seconds instead of
    // starting at once, as a hit does.
    whoosh.envelope = {0.06f, 0.08f, 0.5f, 0.1f};
    return layered("swordSwing", {{0, whoosh}, {0, sweep(Wave::Sine, 500, 180, 0.15f, 0.05f, 0.15f)}});
}
AudioClip hit() {
    return layered(
        "hit", {{0, noise(0.03f, 0.07f, 3000, 200)}, {0, sweep(Wave::Sine, 220, 70, 0.08f, 0.06f, 0.8f)}});
}
// The bell enters 0.04 seconds after the impact, which sets it apart from the burst of noise.
AudioClip criticalHit() {
    return layered("criticalHit", {{0, noise(0.05f, 0.12f, 5000, 150)},
                                   {0, sweep(Wave::Square, 330, 80, 0.12f, 0.1f, 0.5f)},
                                   {0.04, bellTone(84, 0.25f)}});
}
// Two notes, five semitones apart and rising. The first is held for 0.05 seconds, so its release
// still sounds when the second starts at 0.06.
AudioClip coinPickup() {
    return layered("coinPickup",
                   {{0, blip(Wave::Square, 83, 0.05f)}, {0.06, blip(Wave::Square, 88, 0.12f, 0.15f)}});
}
// The notes are C, E, G and C, a C major chord; purchase plays the same chord an octave lower.
AudioClip rubyPickup() {
    return chime("rubyPickup", {84, 88, 91, 96}, 0.05);
}
AudioClip itemPickup() {
    return chime("itemPickup", {79, 84}, 0.07);
}
AudioClip buttonClick() {
    return layered("buttonClick",
                   {{0, blip(Wave::Sine, 84, 0.015f, 0.03f, 0.6f)}, {0, noise(0.004f, 0.01f, 8000, 2000)}});
}
// Falls from G5 to C5.
AudioClip back() {
    return layered("back", {{0, blip(Wave::Triangle, 79, 0.04f)}, {0.05, blip(Wave::Triangle, 72, 0.06f)}});
}
// Glides up exactly one octave, from note 67 to 79.
AudioClip popupOpen() {
    return layered("popupOpen", {{0, sweep(Wave::Triangle, midiHz(67), midiHz(79), 0.12f, 0.12f)}});
}
// The noise starts with the first note though it is listed last; each layer carries its own start
// time, so the list need not be in order.
AudioClip payGold() {
    return layered("payGold", {{0, blip(Wave::Square, 88, 0.04f)},
                               {0.05, blip(Wave::Square, 91, 0.04f)},
                               {0.1, bellTone(96)},
                               {0, noise(0.02f, 0.06f, 9000, 3000)}});
}
AudioClip payRuby() {
    return chime("payRuby", {91, 88, 96}, 0.06);
}
AudioClip purchase() {
    return chime("purchase", {72, 76, 79, 84}, 0.07);
}
// The glide starts at 0.06 and is held for 0.2 seconds, so it arrives at note 84 at about 0.26,
// just as the bells at 0.25 take over on that note. Changing one of these times means moving the
// others.
AudioClip unlock() {
    return layered("unlock", {{0, noise(0.02f, 0.05f, 4000, 800)},
                              {0.06, sweep(Wave::Triangle, midiHz(72), midiHz(84), 0.2f, 0.2f)},
                              {0.25, bellTone(84, 0.5f)},
                              {0.25, bellTone(91, 0.5f)}});
}
// The second tone is six semitones lower and held about twice as long, so the sound sinks.
AudioClip upgradeFail() {
    return layered("upgradeFail",
                   {{0, blip(Wave::Saw, 55, 0.12f, 0.08f)}, {0.15, blip(Wave::Saw, 49, 0.25f, 0.2f)}});
}
// Seven notes climb two octaves of the C major chord; the last begins at 0.42 seconds.
AudioClip levelUp() {
    return chime("levelUp", {72, 76, 79, 84, 88, 91, 96}, 0.07);
}
// A low rising creak, a knock at 0.18 and then three rising bells 0.08 seconds apart, the last
// with a longer release to end the sound.
AudioClip chestOpen() {
    return layered("chestOpen", {{0, sweep(Wave::Saw, 90, 140, 0.15f, 0.1f, 0.4f)},
                                 {0.18, noise(0.03f, 0.1f, 3000, 300)},
                                 {0.22, bellTone(79)},
                                 {0.3, bellTone(84)},
                                 {0.38, bellTone(88, 0.6f)}});
}
AudioClip enemyDeath() {
    return layered("enemyDeath",
                   {{0, sweep(Wave::Saw, 300, 60, 0.35f, 0.15f, 0.45f)}, {0, noise(0.1f, 0.2f, 1500, 100)}});
}
/// Three voicings of the hero's grunt, picked at random by the battle.
AudioClip heroHurt(const char* name, float hz) {
    // The pitch drops to 70 percent, for example from 220 to 154 Hz.
    Tone grunt = sweep(Wave::Saw, hz, hz * 0.7f, 0.12f, 0.08f, 0.5f);
    // Replaces the 5000 Hz limit set by sweep(), which takes the bright edge off the saw wave.
    grunt.lowpassHz = 1400;
    grunt.vibratoHz = 30;
    grunt.vibratoCents = 60;
    return layered(name, {{0, grunt}, {0, noise(0.03f, 0.05f, 2000, 300)}});
}
AudioClip heroHurt1() {
    return heroHurt("heroHurt1", 220);
}
AudioClip heroHurt2() {
    return heroHurt("heroHurt2", 196);
}
AudioClip heroHurt3() {
    return heroHurt("heroHurt3", 247);
}
AudioClip heroDeath() {
    return layered("heroDeath",
                   {{0, sweep(Wave::Saw, 240, 80, 0.6f, 0.3f, 0.5f)}, {0.1, noise(0.2f, 0.3f, 1200, 80)}});
}
// The sine sweep falls to 35 Hz and supplies the low body under the noise.
AudioClip explosion() {
    return layered("explosion",
                   {{0, noise(0.25f, 0.6f, 1800, 30, 5)}, {0, sweep(Wave::Sine, 120, 35, 0.4f, 0.3f, 0.9f)}});
}
AudioClip magicSkill() {
    // Rises two octaves, from note 72 to 96, with a slow vibrato of 9 Hz; the laser's 40 Hz is
    // fast enough to sound rough.
    Tone shimmer = sweep(Wave::Triangle, midiHz(72), midiHz(96), 0.35f, 0.3f, 0.35f);
    shimmer.vibratoHz = 9;
    shimmer.vibratoCents = 40;
    return layered("magicSkill",
                   {{0, shimmer}, {0.05, noise(0.3f, 0.3f, 9000, 3000, 9)}, {0.3, bellTone(91, 0.5f)}});
}
AudioClip laser() {
    Tone beam = sweep(Wave::Square, 1400, 500, 0.4f, 0.1f, 0.3f);
    beam.vibratoHz = 40;
    beam.vibratoCents = 80;
    // A single tone still goes through layered() so that it gets the same peak as the other
    // effects.
    return layered("laser", {{0, beam}});
}
AudioClip jump() {
    return layered("jump", {{0, sweep(Wave::Square, 260, 620, 0.1f, 0.06f, 0.3f)}});
}
AudioClip turnStart() {
    return chime("turnStart", {67, 72, 79}, 0.1);
}
/// One footstep, repeated in the battle's looping run sound.
AudioClip run() {
    SynthRenderer renderer;
    // The buffer is sized to half a second beforehand, so the silence after the last step stays in
    // the clip. With steps at 0 and 0.25 seconds, the looped sound keeps an even beat; cutting the
    // silence would make it stumble.
    std::vector<float> out(static_cast<std::size_t>(0.5 * AudioClip::sampleRate), 0);
    renderer.add(out, 0, noise(0.02f, 0.05f, 1200, 100, 13));
    // Another seed and a lower lowpass make the second step differ a little from the first.
    renderer.add(out, out.size() / 2, noise(0.02f, 0.05f, 1000, 100, 17));
    return normalized("run", std::move(out), 0.7f);
}
// Sounds the note with its fifth (+7) and octave (+12) together; the higher a tone, the shorter
// its release.
AudioClip star(const char* name, float note) {
    return layered(
        name, {{0, bellTone(note, 0.5f)}, {0, bellTone(note + 7, 0.4f)}, {0, bellTone(note + 12, 0.3f)}});
}
// The three stars use E5, G5 and C6, so played in turn they climb the C major chord and end on its
// root.
AudioClip star1() {
    return star("star1", 76);
}
AudioClip star2() {
    return star("star2", 79);
}
AudioClip star3() {
    return star("star3", 84);
}

}  // namespace

const std::vector<engine::SynthRecipe>& effectClips() {
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid. A new effect needs an entry here as well as its function, and the entry repeats
    // the name given to the clip.
    static const std::vector<engine::SynthRecipe> recipes{
        {"swordSwing", swordSwing},
        {"hit", hit},
        {"criticalHit", criticalHit},
        {"coinPickup", coinPickup},
        {"rubyPickup", rubyPickup},
        {"itemPickup", itemPickup},
        {"buttonClick", buttonClick},
        {"back", back},
        {"popupOpen", popupOpen},
        {"payGold", payGold},
        {"payRuby", payRuby},
        {"purchase", purchase},
        {"unlock", unlock},
        {"upgradeFail", upgradeFail},
        {"levelUp", levelUp},
        {"chestOpen", chestOpen},
        {"enemyDeath", enemyDeath},
        {"heroHurt1", heroHurt1},
        {"heroHurt2", heroHurt2},
        {"heroHurt3", heroHurt3},
        {"heroDeath", heroDeath},
        {"explosion", explosion},
        {"magicSkill", magicSkill},
        {"laser", laser},
        {"jump", jump},
        {"turnStart", turnStart},
        {"run", run},
        {"star1", star1},
        {"star2", star2},
        {"star3", star3},
    };
    return recipes;
}

}  // namespace game
