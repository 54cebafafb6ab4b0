#pragma once

#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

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
/// Holds no ownership; handlers that disappear between events are dropped.
class UiInput {
  public:
    static constexpr float dragThreshold = 8;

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
    InputField* focused();

  private:
    struct Target {
        Graphic* graphic;
        size_t order;  // walk position, for ties in sorting
    };
    void refresh();
    void collect(GameObject& object);
    bool live(const PointerHandler* h) const { return h && live_.count(h) != 0; }
    PointerHandler* handlerAt(Vec2 p, bool (PointerHandler::*takes)() const);
    void hover(Vec2 p);
    PointerEvent event(Vec2 p, Vec2 delta) const { return {p, delta, pressPos_}; }

    std::function<std::vector<Scene*>()> scenes_;
    std::vector<Target> targets_;
    std::unordered_set<const PointerHandler*> live_;
    PointerHandler* hovered_ = nullptr;
    PointerHandler* pressed_ = nullptr;
    PointerHandler* dragCandidate_ = nullptr;
    PointerHandler* dragging_ = nullptr;
    InputField* focused_ = nullptr;
    Vec2 pressPos_, dragPos_;
    bool down_ = false;
};

}  // namespace engine
