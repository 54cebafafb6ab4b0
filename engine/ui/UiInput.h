#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace engine {

class GameObject;
class Graphic;
class InputField;
class Scene;
class SceneManager;

/// Routes the pointer and typed text to the user interface of the loaded
/// scenes, in canvas pixels. The pointer hits the topmost raycast-target
/// widget under it — last in draw order (sorting layer, then order, then
/// hierarchy order), among active and enabled widgets, inside their clip —
/// and each event goes to the nearest handler at or above that widget.
///
/// A press that moves more than dragThreshold pixels while a drag handler
/// (a scroll view) is above the pressed widget becomes a drag and no longer
/// clicks. Typed text and editing keys go to the focused InputField, which
/// a click focuses and a press elsewhere, Return or Escape unfocuses.
///
/// A finger is wider than a small button: with a minimum touch size set, a
/// press-taking widget smaller than it also takes presses in the area
/// around it, grown evenly to that size, where nothing above it is hit. A
/// direct hit on a pressable widget always wins; among touch areas that
/// hold the point, the nearest widget centre does.
///
/// Holds no ownership; handlers that disappear between events are dropped.
class UiInput {
  public:
    static constexpr float dragThreshold = 8;
    /// The least width and height a press-taking widget answers over, in
    /// canvas pixels; 0 (the default) answers exactly over its rectangle.
    float minTouchSize = 0;

    /// Routes to the persistent scene and the active scene of `scenes`.
    explicit UiInput(SceneManager& scenes);
    /// Routes to one scene (tests, tools).
    explicit UiInput(Scene& scene);

    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    /// `notches` > 0 scrolls up.
    void wheel(Vec2 p, float notches);
    void textInput(std::string_view utf8);
    /// A key stroke (a press or a repeat) for the focused field, with whether
    /// Ctrl was held (see InputField::editKey); true when the field took it.
    bool key(std::string_view name, bool ctrl = false);

    /// The widget the pointer would hit at `p`, or nullptr.
    Graphic* raycast(Vec2 p);
    /// The nearest handler at or above the widget hit at `p` that takes
    /// presses (what a press at `p` would press), or nullptr.
    PointerHandler* pressHandlerAt(Vec2 p) { return handlerAt(p, &PointerHandler::takesPress); }
    /// `r` grown evenly to at least minTouchSize wide and high.
    UiRect touchArea(const UiRect& r) const;
    InputField* focused();

  private:
    struct Target {
        Graphic* graphic;
        size_t order;  // walk position, for ties in sorting
    };
    void refresh();
    void collect(GameObject& object);
    const Target* topmost(Vec2 p) const;
    const Target* nearestTouchArea(Vec2 p, const Target* above) const;
    bool pressable(const Graphic& g) const;
    bool inside(const Target& t, const UiRect& r, Vec2 p) const;
    bool live(const PointerHandler* h) const;
    bool routed(const Scene& scene) const;
    PointerHandler* held(PointerHandler* h, Component& component);
    PointerHandler* handlerAt(Vec2 p, bool (PointerHandler::*takes)() const);
    void hover(Vec2 p);
    PointerEvent event(Vec2 p, Vec2 delta) const { return {p, delta, pressPos_}; }

    std::function<std::vector<Scene*>()> scenes_;
    std::vector<Scene*> routedScenes_;
    std::vector<Target> targets_;
    // The components of the handlers kept between events (hovered, pressed,
    // dragged, focused): a handler is let go once its component is gone or
    // no longer live.
    std::unordered_map<const PointerHandler*, Handle<Component>> heldComponents_;
    PointerHandler* hovered_ = nullptr;
    PointerHandler* pressed_ = nullptr;
    PointerHandler* dragCandidate_ = nullptr;
    PointerHandler* dragging_ = nullptr;
    InputField* focused_ = nullptr;
    Vec2 pressPos_, dragPos_;
    bool down_ = false;
};

}  // namespace engine
