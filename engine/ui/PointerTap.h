#pragma once

namespace engine {

class Button;
class GameObject;
class Input;
class UiInput;

/// A person's tap on a widget: a pointer down and up at the centre of its
/// visible rectangle, queued on `input` for the next frame, where the
/// interface's own hit-testing routes it to whatever is on top there (which
/// need not be the widget). False, and nothing queued, when none of the
/// widget shows.
bool tapCentre(Input& input, const GameObject& widget);

/// Whether a tap at the centre of `widget` would reach it now: the topmost
/// widget there is `widget` or lies below it in the tree.
bool tapReaches(UiInput& ui, const GameObject& widget);

/// What a person closes first when something is shown over `widget`: the
/// first usable button, in tree order, of the thing on top at the widget's
/// centre, that a tap would reach. Nothing when `widget` is not covered or
/// the cover offers no button.
Button* coverButton(UiInput& ui, const GameObject& widget);

}  // namespace engine
