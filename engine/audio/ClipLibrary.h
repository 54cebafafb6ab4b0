#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

/// The clips of a game made from recipes (there are no sound files), found
/// by name. Usually made once per process and provided as an engine service
/// (`engine.provide<ClipLibrary>`).
///
/// In the background, a few threads make the clips in recipe order (which
/// bounds the memory they take while they are made) and the constructor
/// returns at once. find() never waits: it hands out the clip at once, and
/// a source asked to play a clip not yet made starts it when it is ready.
/// Silent, nothing is made: every clip is empty, for runs that never sound.
class ClipLibrary {
  public:
    enum class Making { Background, Silent };
    static constexpr int threads = 3;

    ClipLibrary(const std::vector<SynthRecipe>& recipes, Making making);
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip of that name, made or still being made, or nullptr.
    ClipPtr find(std::string_view name) const;
    /// Whether the clips are made (Background) or all empty (Silent).
    Making making() const { return making_; }
    /// Every name, in recipe order.
    const std::vector<std::string>& names() const { return names_; }
    /// Wall-clock seconds from construction until every clip was made
    /// (waits for the last one).
    double buildSeconds() const;

  private:
    void makeInBackground(const std::vector<SynthRecipe>& recipes);

    std::unordered_map<std::string, ClipPtr> clips_;
    std::vector<std::future<void>> workers_;
    std::shared_ptr<std::atomic<bool>> stop_;  // set when the library goes
    std::vector<std::string> names_;
    std::chrono::steady_clock::time_point start_;
    Making making_;
};

}  // namespace engine
