/*
 * Turns canvas positions and typed text into calls on handler components. Each lookup rebuilds the
 * target list from the scenes, picks one graphic and climbs its parents to the first handler that
 * takes that kind of event. The hovered, pressed, dragged and focused handlers are kept between
 * events as plain pointers, each backed by a component handle through which refresh() finds out
 * whether it may still be used. A press runs through pointerDown, pointerMove and pointerUp, which
 * share the press position and the drag state.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <tuple>

#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

namespace engine {

UiInput::UiInput(SceneManager& scenes)
    : scenes_([&scenes] {
          // Runs again at each refresh, so a change of the active scene is noticed. The persistent
          // scene comes first, so at equal sorting the active scene's widgets count as drawn above
          // it. The manager is captured by reference and must outlive this object.
          std::vector<Scene*> all{&scenes.persistentScene()};
          if (scenes.activeScene()) all.push_back(scenes.activeScene());
          return all;
      }) {}

UiInput::UiInput(Scene& scene) : scenes_([&scene] { return std::vector<Scene*>{&scene}; }) {}

// The walk reaches active objects only, so an enabled component met on the
// way is active and enabled.
void UiInput::collect(GameObject& object) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.activeSelf() || object.destroyed()) return;
    // The list size serves as walk position: a parent is added before its children, so at equal
    // sorting a child lies above it.
    for (auto& c : object.components())
        if (auto* g = c->enabled() ? Graphic::from(*c) : nullptr; g && g->raycastTarget)
            targets_.push_back({g, targets_.size()});
    for (auto* child : object.children()) collect(*child);
}

void UiInput::refresh() {
    targets_.clear();
    routedScenes_ = scenes_();
    for (auto* scene : routedScenes_)
        for (auto* root : scene->roots()) collect(*root);
    // live() uses the pointer only as a key and reaches the component through its handle. It needs
    // the scenes routed above and the handles erased below, so this step has to stay between them.
    for (PointerHandler** h : {&hovered_, &pressed_, &dragCandidate_, &dragging_})
        if (!live(*h)) *h = nullptr;
    if (focused_ && (!live(focused_) || !focused_->focused())) focused_ = nullptr;
    // Handlers that were looked up but not kept in any role would otherwise pile up in the map.
    std::erase_if(heldComponents_, [this](const auto& entry) {
        const PointerHandler* h = entry.first;
        return h != hovered_ && h != pressed_ && h != dragCandidate_ && h != dragging_ &&
               h != static_cast<const PointerHandler*>(focused_);
    });
}

bool UiInput::routed(const Scene& scene) const {
    return std::find(routedScenes_.begin(), routedScenes_.end(), &scene) != routedScenes_.end();
}

// A kept handler is live while the walk would reach its component: enabled,
// on an object that is, like every object above it, active and not
// destroyed, in a routed scene.
bool UiInput::live(const PointerHandler* h) const {
    const auto found = h ? heldComponents_.find(h) : heldComponents_.end();
    const Component* c = found != heldComponents_.end() ? found->second.get() : nullptr;
    if (!c || !c->enabled()) return false;
    for (const GameObject* o = &c->gameObject(); o; o = o->parent())
        if (!o->activeSelf() || o->destroyed()) return false;
    return routed(c->scene());
}

PointerHandler* UiInput::held(PointerHandler* h, Component& component) {
    // Assignment replaces an older entry, which matters when a new handler sits at the address of
    // one that is gone.
    heldComponents_[h] = Handle<Component>(&component);
    return h;
}

namespace {

// The handler that `c` is when it is enabled: on the objects at and above a
// hit widget, all active, that is when the walk counts it live.
PointerHandler* activeHandler(Component& c) {
    return c.enabled() ? dynamic_cast<PointerHandler*>(&c) : nullptr;
}

auto drawOrder(const Graphic& g, size_t order) {
    // Compared from left to right: layer 1 with order 0 lies above layer 0 with order 5. The walk
    // position is unique, so two targets never tie.
    return std::tuple(g.sortingLayer, g.orderInLayer, order);
}

float grown(float size, float least) {
    return std::max(size, least);
}

}  // namespace

UiRect UiInput::touchArea(const UiRect& r) const {
    // Grows each side on its own and keeps the centre: with a least size of 44, a 20x60 rectangle
    // at (100, 100) becomes 44x60 at (88, 100).
    const float w = grown(r.w, minTouchSize), h = grown(r.h, minTouchSize);
    return {r.x - (w - r.w) * 0.5f, r.y - (h - r.h) * 0.5f, w, h};
}

bool UiInput::inside(const Target& t, const UiRect& r, Vec2 p) const {
    if (!r.contains(p)) return false;
    // The clip is tested apart from `r`, so even a grown touch area does not reach beyond the
    // widget's mask.
    const auto clip = t.graphic->clipRect();
    return !clip || clip->contains(p);
}

bool UiInput::pressable(const Graphic& g) const {
    for (const GameObject* o = &g.gameObject(); o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = activeHandler(*c); h && h->takesPress()) return true;
    return false;
}

const UiInput::Target* UiInput::topmost(Vec2 p) const {
    const Target* top = nullptr;
    for (auto& t : targets_)
        if (inside(t, t.graphic->rect(), p) &&
            (!top || drawOrder(*t.graphic, t.order) > drawOrder(*top->graphic, top->order)))
            top = &t;
    return top;
}

// The small pressable widget drawn above `above` whose touch area holds `p`
// and whose centre is nearest to it.
const UiInput::Target* UiInput::nearestTouchArea(Vec2 p, const Target* above) const {
    const Target* best = nullptr;
    float bestDistance = 0;
    for (auto& t : targets_) {
        const UiRect r = t.graphic->rect();
        if (r.w >= minTouchSize && r.h >= minTouchSize) continue;
        // A widget drawn below the one hit directly is covered by it, so its touch area does not
        // count. Without a direct hit all widgets are candidates.
        if (above && drawOrder(*t.graphic, t.order) < drawOrder(*above->graphic, above->order)) continue;
        if (!inside(t, touchArea(r), p) || !pressable(*t.graphic)) continue;
        // The nearest centre wins; at the same distance, the one drawn above.
        const float distance = (r.center() - p).length();
        if (!best || distance < bestDistance ||
            (distance == bestDistance &&
             drawOrder(*t.graphic, t.order) > drawOrder(*best->graphic, best->order)))
            best = &t, bestDistance = distance;
    }
    return best;
}

Graphic* UiInput::raycast(Vec2 p) {
    refresh();
    const Target* top = topmost(p);
    // Touch areas are tried only when the direct hit would take no press; if none holds the point,
    // the direct hit stands.
    if (minTouchSize > 0 && !(top && pressable(*top->graphic)))
        if (const Target* near = nearestTouchArea(p, top)) return near->graphic;
    return top ? top->graphic : nullptr;
}

PointerHandler* UiInput::handlerAt(Vec2 p, bool (PointerHandler::*takes)() const) {
    Graphic* hit = raycast(p);
    // Handlers that do not take this kind of event are passed over, so the wheel over a button can
    // still reach a scroll view above it in the hierarchy.
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = activeHandler(*c); h && (h->*takes)()) return held(h, *c);
    return nullptr;
}

void UiInput::hover(Vec2 p) {
    PointerHandler* now = handlerAt(p, &PointerHandler::takesPress);
    if (now == hovered_) return;
    if (hovered_) hovered_->pointerExit();
    hovered_ = now;
    if (hovered_) hovered_->pointerEnter();
}

void UiInput::pointerDown(Vec2 p) {
    hover(p);
    pressed_ = handlerAt(p, &PointerHandler::takesPress);
    dragCandidate_ = handlerAt(p, &PointerHandler::takesDrag);
    // A press on the focused field itself leaves its editing running.
    if (focused_ && static_cast<PointerHandler*>(focused_) != pressed_) {
        focused_->endEdit();
        focused_ = nullptr;
    }
    down_ = true;
    // Set before the handler is called, since event() reads pressPos_.
    pressPos_ = dragPos_ = p;
    // A widget that drags itself (a slider) follows the pointer at once.
    dragging_ = dragCandidate_ == pressed_ ? dragCandidate_ : nullptr;
    if (pressed_) pressed_->pointerDown(event(p, {}));
}

void UiInput::pointerMove(Vec2 p) {
    hover(p);
    if (!down_) return;
    // Measured from the press, not from the last move. After a press at (100, 100), a move to
    // (100, 106) does nothing; one to (100, 110) starts the drag with a first delta of the full 10
    // pixels, as dragPos_ still holds the press position.
    if (!dragging_ && dragCandidate_ && (p - pressPos_).length() > dragThreshold) {
        dragging_ = dragCandidate_;
        // The pressed widget is released without a click and then forgotten, so pointerUp does not
        // reach it a second time.
        if (pressed_ && pressed_ != dragging_) pressed_->pointerUp(event(p, {}), false);
        if (pressed_ != dragging_) pressed_ = nullptr;
    }
    if (!dragging_) return;
    dragging_->drag(event(p, p - dragPos_));
    dragPos_ = p;
}

void UiInput::pointerUp(Vec2 p) {
    // This lookup comes first because its refresh drops handlers that have gone before they are
    // called below. The click counts only when the release is over the pressed handler.
    PointerHandler* over = handlerAt(p, &PointerHandler::takesPress);
    if (dragging_) dragging_->endDrag(event(p, p - dragPos_));
    if (pressed_) pressed_->pointerUp(event(p, p - dragPos_), over == pressed_);
    // Asked after pointerUp, since the field decides there whether it takes the focus.
    if (auto* field = dynamic_cast<InputField*>(pressed_); field && field->focused()) focused_ = field;
    pressed_ = dragCandidate_ = dragging_ = nullptr;
    down_ = false;
}

void UiInput::wheel(Vec2 p, float notches) {
    if (auto* h = handlerAt(p, &PointerHandler::takesScroll)) h->scroll(notches);
}

InputField* UiInput::focused() {
    refresh();
    return focused_;
}

void UiInput::textInput(std::string_view utf8) {
    if (auto* field = focused()) field->typeText(utf8);
}

bool UiInput::key(std::string_view name, bool ctrl) {
    auto* field = focused();
    if (!field) return false;
    const bool took = field->editKey(name, ctrl);
    // The key may have ended the editing; the result still tells that the field took it.
    if (!field->focused()) focused_ = nullptr;
    return took;
}

}  // namespace engine
