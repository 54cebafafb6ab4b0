#pragma once

#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class GameObject;
class Renderer;
class Scene;
class SceneManager;

/// Builds each frame's description from the loaded scenes: every active
/// Renderer in draw order (world before canvas, then sorting layer, order in
/// layer, scene order), and the first active Camera's view. Keeps its
/// working lists between frames so collecting allocates only when a frame
/// is bigger than any before.
class FrameCollector {
  public:
    void collect(SceneManager& scenes, RenderFrame& frame);

  private:
    void gather(const Scene& scene);
    void gather(const GameObject& object);

    struct Entry {
        const Renderer* renderer;
        int space, layer, order, sequence;
    };
    std::vector<Entry> entries_;
    const class Camera* camera_ = nullptr;
};

}  // namespace engine
