#pragma once

#include <memory>
#include <string>

#include "engine/anim/Rig.h"

namespace engine {

/// Reads rig content files (content/rigs/<name>.json). Every fault found
/// throws RigError naming the file and the part: an unknown bone or parent,
/// a shape on a missing bone, a clip without duration, keys or events
/// outside their clip, unknown colours, skins or shapes.
class RigLoader {
  public:
    /// Loads and checks the file at `path` (the path is also the error prefix).
    static std::shared_ptr<const Rig> load(const std::string& path);
    /// Checks JSON text as if it came from `path`.
    static std::shared_ptr<const Rig> parse(const std::string& text, const std::string& path);
};

}  // namespace engine
