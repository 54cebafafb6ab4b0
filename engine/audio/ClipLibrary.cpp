#include "engine/audio/ClipLibrary.h"

#include "engine/audio/SynthRecipe.h"

namespace engine {

ClipLibrary::ClipLibrary() : start_(std::chrono::steady_clock::now()) {
    // Every recipe renders on its own thread: the pieces are independent and
    // the longest one sets how soon the whole set is ready.
    for (const auto* recipes : {&effectRecipes(), &musicRecipes()}) {
        for (const SynthRecipe& recipe : *recipes) {
            auto build = recipe.build;
            clips_.emplace(recipe.name, std::async(std::launch::async, [build] {
                                            return std::make_shared<const AudioClip>(build());
                                        }).share());
            names_.emplace_back(recipe.name);
        }
    }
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
