#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

/// A one-line text entry that edits as on a desktop or a phone. A click
/// focuses it and puts the caret at the nearest character (a click into the
/// untouched pre-filled `defaultText` selects it all, so typing replaces
/// it). Typed text replaces the selection and goes in at the caret;
/// editing keys come through editKey. Return submits (onSubmit, then the
/// edit ends); Escape or a click elsewhere ends the edit, raising onEndEdit.
///
/// `textComponent` shows the text without markup; `placeholder` shows while
/// it is empty. While focused, `caret` (a thin bar) blinks where the next
/// character goes and `selectionHighlight` covers the selected text: the
/// field places them over the text and switches their objects on and off.
/// Either may be left unset.
class InputField : public Selectable {
  public:
    static constexpr float caretBlinkSeconds = 0.53f;  // shown, then hidden, as long each
    static constexpr float caretWidth = 2;

    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    Graphic* caret = nullptr;
    Graphic* selectionHighlight = nullptr;
    /// The suggestion the field is pre-filled with; see setDefaultText.
    std::string defaultText;
    /// Most characters (code points) the text may hold; 0: no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit) without ending an edit; the
    /// caret goes to the end.
    void setText(std::string_view text);
    /// Pre-fills the field with a suggestion the player replaces by typing.
    void setDefaultText(std::string_view text);
    bool focused() const { return focused_; }
    /// Byte offsets into text(): where the caret stands, and the selection
    /// from..to (empty when equal).
    size_t caretPosition() const { return caret_; }
    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }
    std::string selectedText() const;

    /// Called by UiInput.
    void focus();
    void endEdit();
    void typeText(std::string_view utf8);
    /// An editing key stroke while focused: Backspace, Delete, Left, Right,
    /// Home, End, Ctrl+A (select all), Return / Enter / KeypadEnter
    /// (submit), Escape (end the edit). True when the key did one of these.
    bool editKey(std::string_view name, bool ctrl);

    void pointerDown(const PointerEvent& e) override;

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<InputField>(*this); }
    void onCreate() override;
    void onUpdate(float dt) override;
    void onDisable() override;
    void clicked() override;

  private:
    void erase(size_t from, size_t to);
    void moveCaret(size_t to);
    /// Selects from `from` (the anchor) to `to` (the caret) and shows the caret afresh.
    void select(size_t from, size_t to);
    size_t offsetNearest(float x) const;
    void changed();
    void refresh();
    void placeMarks();
    std::string text_;
    size_t caret_ = 0, anchor_ = 0;
    float blink_ = 0;  // seconds since the caret last showed afresh
    Vec2 pressedAt_;
    bool focused_ = false;
};

}  // namespace engine
