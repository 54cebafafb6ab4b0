#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Rig.h"

namespace engine {

/// Loads each rig once and shares it. The application provides one as an
/// engine service (`engine.provide(std::make_shared<RigCache>("content/rigs"))`);
/// skeleton animations take their rigs from it. Main thread only.
class RigCache {
  public:
    /// `folder` holds the rig files, "<name>.json" each.
    explicit RigCache(std::string folder) : folder_(std::move(folder)) {}

    /// The rig called `name`, loaded on first use. Throws RigError when the
    /// file is missing or faulty (and tries again on the next call).
    std::shared_ptr<const Rig> get(const std::string& name);
    /// Takes a rig already read elsewhere (the content check reads the
    /// enemies' rigs), so the first battle does not read it again. A rig
    /// the cache holds already stays.
    void keep(const std::string& name, std::shared_ptr<const Rig> rig) {
        rigs_.try_emplace(name, std::move(rig));
    }
    /// Loads every rig file of the folder, so faults show at start-up.
    /// Returns the names loaded.
    std::vector<std::string> loadAll();

  private:
    std::string folder_;
    std::unordered_map<std::string, std::shared_ptr<const Rig>> rigs_;
};

}  // namespace engine
