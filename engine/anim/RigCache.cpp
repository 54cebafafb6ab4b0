/*
 * Loads rigs by name on demand and keeps them in a map of shared pointers, so later requests for a
 * name get the same object.
 */
#include "engine/anim/RigCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/RigLoader.h"

namespace engine {

std::shared_ptr<const Rig> RigCache::get(const std::string& name) {
    auto& slot = rigs_[name];
    if (!slot) {
        try {
            slot = RigLoader::load(folder_ + "/" + name + ".json");
        } catch (...) {
            // Without this, the failed name would stay in the map as a null entry.
            rigs_.erase(name);
            throw;
        }
    }
    return slot;
}

std::vector<std::string> RigCache::loadAll() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const auto& name : names) get(name);
    return names;
}

}  // namespace engine
