#include "engine/audio/ClipLibrary.h"

#include <atomic>
#include <memory>

#include "engine/audio/SynthRecipe.h"

namespace engine {

ClipLibrary::ClipLibrary() : start_(std::chrono::steady_clock::now()) {
    render(musicRecipes(), musicThreads);
    render(effectRecipes(), effectThreads);
}

ClipLibrary::~ClipLibrary() {
    for (auto& worker : workers_) worker.wait();
}

// `threads` workers take the recipes in order, one at a time: a clip holds
// float tracks while it renders, so rendering every clip at once would cost
// more memory than all the finished clips together.
void ClipLibrary::render(const std::vector<SynthRecipe>& recipes, int threads) {
    struct Pending {
        const SynthRecipe* recipe;
        std::promise<ClipPtr> clip;
    };
    auto pending = std::make_shared<std::vector<Pending>>();
    for (const SynthRecipe& recipe : recipes) {
        pending->push_back({&recipe, {}});
        clips_.emplace(recipe.name, pending->back().clip.get_future().share());
        names_.emplace_back(recipe.name);
    }
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    for (int i = 0; i < threads; ++i)
        workers_.push_back(std::async(std::launch::async, [pending, next] {
            for (std::size_t k; (k = next->fetch_add(1)) < pending->size();) {
                Pending& piece = (*pending)[k];
                piece.clip.set_value(std::make_shared<const AudioClip>(piece.recipe->build()));
            }
        }));
}

ClipPtr ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(std::string(name));
    return it == clips_.end() ? nullptr : it->second.get();
}

double ClipLibrary::buildSeconds() const {
    for (const auto& [name, clip] : clips_) clip.wait();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
