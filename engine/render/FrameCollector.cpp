/*
 * Walks the object trees of the persistent scene, then the active one, noting enabled renderers
 * and the first enabled camera. The renderers are then sorted and asked in turn to append their
 * items to the frame. The gather() overloads only add to entries_ and camera_, so collect() resets
 * both first.
 */
#include "engine/render/FrameCollector.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

void FrameCollector::collect(SceneManager& scenes, RenderFrame& frame) {
    entries_.clear();
    camera_ = nullptr;
    gather(scenes.persistentScene());
    if (Scene* active = scenes.activeScene()) gather(*active);

    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.space != b.space) return a.space < b.space;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    frame.clear();
    // Without a camera the frame keeps its previous view and clear colour, as clear() empties only
    // the item list.
    if (camera_) {
        frame.camera = camera_->view();
        frame.clearColor = camera_->background;
    }
    for (const Entry& e : entries_) e.renderer->draw(frame);
}

void FrameCollector::gather(const Scene& scene) {
    for (const GameObject* root : scene.roots()) gather(*root);
}

void FrameCollector::gather(const GameObject& object) {
    // Returning here skips the children too, so an inactive parent hides its whole subtree.
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (component->kind() == Component::Kind::Renderer) {
            const auto* r = static_cast<const Renderer*>(component.get());
            // The size before insertion numbers renderers in walk order, which settles ties in the
            // sort.
            entries_.push_back({r, static_cast<int>(r->space), r->sortingLayer, r->orderInLayer,
                                static_cast<int>(entries_.size())});
        } else if (component->kind() == Component::Kind::Camera && !camera_) {
            camera_ = static_cast<const Camera*>(component.get());
        }
    }
    for (const GameObject* child : object.children()) gather(*child);
}

}  // namespace engine
