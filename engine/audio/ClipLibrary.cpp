#include "engine/audio/ClipLibrary.h"

#include <atomic>
#include <memory>

namespace engine {

ClipLibrary::ClipLibrary(const std::vector<SynthRecipe>& recipes, Making making)
    : start_(std::chrono::steady_clock::now()), making_(making) {
    for (const SynthRecipe& recipe : recipes) names_.emplace_back(recipe.name);
    if (making == Making::Background) {
        makeInBackground(recipes);
        return;
    }
    for (const SynthRecipe& recipe : recipes)
        clips_.emplace(recipe.name, std::make_shared<const AudioClip>(recipe.name, 1, std::vector<float>{}));
}

ClipLibrary::~ClipLibrary() {
    // Quitting does not wait for the music still to be made: the workers
    // finish the clip in hand and make no more.
    if (stop_) stop_->store(true);
    for (auto& worker : workers_) worker.wait();
}

// The workers take the recipes in order, one at a time: a clip holds float
// tracks while it is made, so making every clip at once would cost more
// memory than all the finished clips together.
void ClipLibrary::makeInBackground(const std::vector<SynthRecipe>& recipes) {
    struct Pending {
        SynthRecipe recipe;
        std::promise<ClipPtr> clip;
    };
    auto pending = std::make_shared<std::vector<Pending>>();
    pending->reserve(recipes.size());
    for (const SynthRecipe& recipe : recipes) {
        pending->push_back({recipe, {}});
        clips_.emplace(recipe.name, std::make_shared<const AudioClip>(
                                        recipe.name, pending->back().clip.get_future().share()));
    }
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    stop_ = std::make_shared<std::atomic<bool>>(false);
    for (int i = 0; i < threads; ++i)
        workers_.push_back(std::async(std::launch::async, [pending, next, stop = stop_] {
            for (std::size_t k; (k = next->fetch_add(1)) < pending->size();) {
                Pending& piece = (*pending)[k];
                // Left unmade when the library goes: an empty clip of the name.
                piece.clip.set_value(std::make_shared<const AudioClip>(
                    stop->load() ? AudioClip(piece.recipe.name, 1, {}) : piece.recipe.build()));
            }
        }));
}

ClipPtr ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(std::string(name));
    return it == clips_.end() ? nullptr : it->second;
}

double ClipLibrary::buildSeconds() const {
    for (const auto& [name, clip] : clips_) clip->frames();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
