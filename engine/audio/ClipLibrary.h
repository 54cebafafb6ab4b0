#pragma once

#include <chrono>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct SynthRecipe;

/// Every clip of the game, synthesized when the library is made (there are
/// no sound files). The clips render on a few background threads (which
/// bounds the memory they take while they are made) and the constructor
/// returns at once, so start-up never waits for the music;
/// find() waits only for the one clip it is asked for. Usually made once per
/// process and provided as an engine service (`engine.provide<ClipLibrary>`).
///
/// Effects: "swordSwing", "hit", "criticalHit", "coinPickup", "rubyPickup",
/// "itemPickup", "buttonClick", "back", "popupOpen", "payGold", "payRuby",
/// "purchase", "unlock", "upgradeFail", "levelUp", "chestOpen",
/// "enemyDeath", "heroHurt1".."heroHurt3", "heroDeath", "explosion",
/// "magicSkill", "laser", "jump", "turnStart", "run" (a loop), "star1".."star3".
/// Music: "musicMenu", "musicTurn1".."musicTurn3", "musicBoss",
/// "musicLowHealth" (loops), "stingVictory", "stingDefeat".
class ClipLibrary {
public:
    static constexpr int musicThreads = 1, effectThreads = 2;

    ClipLibrary();
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip of that name, or nullptr.
    ClipPtr find(std::string_view name) const;
    /// Every name, music first, in recipe order.
    const std::vector<std::string>& names() const { return names_; }
    /// Wall-clock seconds from construction until every clip was built
    /// (waits for the last one).
    double buildSeconds() const;

private:
    void render(const std::vector<SynthRecipe>& recipes, int threads);

    std::unordered_map<std::string, std::shared_future<ClipPtr>> clips_;
    std::vector<std::future<void>> workers_;
    std::vector<std::string> names_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
