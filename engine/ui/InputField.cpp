/*
 * Keeps the field's UTF-8 text with two byte offsets into it, caret_ and anchor_, whose span is
 * the selection. Typing, erasing and setText replace the text, collapse the selection and end in
 * changed(), which updates the linked widgets before raising onValueChanged; plain caret moves go
 * through select() and raise nothing. Typing and editing keys act only between focus() and
 * endEdit(), while setText works at any time.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// `text` cut to at most `limit` code points (0: whole), and with control
/// characters removed so a pasted line break cannot split the field.
std::string limited(std::string_view text, int limit, size_t already) {
    std::string out;
    size_t count = already;
    for (size_t i = 0; i < text.size();) {
        size_t n = codePointLength(text.substr(i));
        if (limit > 0 && count >= size_t(limit)) break;
        // Dropped control characters do not count towards the limit. The unsigned cast keeps bytes
        // from 0x80 up, which a signed char would make negative and so below 0x20.
        if (static_cast<unsigned char>(text[i]) >= 0x20 && text[i] != 0x7F) out += text.substr(i, n), ++count;
        i += n;
    }
    return out;
}

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The code point boundary before `at` (0 stays 0).
size_t previousBoundary(std::string_view text, size_t at) {
    // Steps back over continuation bytes: in "é" (C3 A9), offset 2 goes to 1, a continuation byte,
    // then to 0.
    if (at == 0) return 0;
    --at;
    while (at > 0 && continuation(text[at])) --at;
    return at;
}

/// The code point boundary after `at` (the end stays the end).
size_t nextBoundary(std::string_view text, size_t at) {
    return at < text.size() ? at + codePointLength(text.substr(at)) : at;
}

/// Puts `mark` over `r` (canvas pixels) and shows its object when `shown`.
void place(Graphic* mark, UiRect r, bool shown) {
    if (!mark) return;
    GameObject& object = mark->gameObject();
    if (shown)
        if (auto* rt = mark->rectTransform()) {
            const UiRect parent = rt->parentRect();
            rt->place({0, 0}, {r.x - parent.x, r.y - parent.y}, {r.w, r.h}, {0, 0});
        }
    if (object.activeSelf() != shown) object.setActive(shown);
}

}  // namespace

void InputField::onCreate() {
    Selectable::onCreate();
    refresh();
}

void InputField::onUpdate(float dt) {
    Selectable::onUpdate(dt);
    if (!focused_) return;
    // Wraps after one shown and one hidden phase, 1.06 s: 1.05 + 0.02 becomes 0.01 and the caret
    // shows again.
    blink_ = std::fmod(blink_ + engine().time().unscaledDeltaTime(), 2 * caretBlinkSeconds);
    placeMarks();
}

void InputField::onDisable() {
    Selectable::onDisable();
    if (focused_) endEdit();
}

void InputField::setText(std::string_view text) {
    text_ = limited(text, characterLimit, 0);
    // Set before changed(), which measures the text at these offsets; the old ones could lie past
    // the end of a shorter text.
    caret_ = anchor_ = text_.size();
    changed();
}

void InputField::setDefaultText(std::string_view text) {
    setText(text);
    // Takes the text after filtering and cutting, since clicked() compares the two for equality.
    defaultText = text_;
}

std::string InputField::selectedText() const {
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void InputField::pointerDown(const PointerEvent& e) {
    Selectable::pointerDown(e);
    pressedAt_ = e.position;
}

void InputField::clicked() {
    // Read before focus() sets it: only the click that starts the edit selects the suggestion, a
    // later one places the caret.
    const bool wasFocused = focused_;
    focus();
    if (!focused_) return;
    if (!wasFocused && !defaultText.empty() && text_ == defaultText)
        select(0, text_.size());
    else
        moveCaret(offsetNearest(pressedAt_.x));
}

void InputField::focus() {
    if (!usable() || focused_) return;
    focused_ = true;
    blink_ = 0;
    placeMarks();
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the signal, so an endEdit() from a listener returns at once and onEndEdit is
    // raised once per edit.
    focused_ = false;
    anchor_ = caret_;
    placeMarks();
    onEndEdit(text_);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_) return;
    const size_t from = selectionStart(), to = selectionEnd();
    // Code points that survive the replacement: with a limit of 10 and 3 of 10 selected, 7 are
    // kept and 3 may come in.
    const size_t kept =
        codePointCount(text_) - codePointCount(std::string_view(text_).substr(from, to - from));
    const std::string add = limited(utf8, characterLimit, kept);
    // Input that is filtered away entirely leaves the selection in place.
    if (add.empty()) return;
    text_.replace(from, to - from, add);
    caret_ = anchor_ = from + add.size();
    changed();
}

bool InputField::editKey(std::string_view name, bool ctrl) {
    if (!focused_) return false;
    const bool selecting = anchor_ != caret_;
    if (name == "Backspace") {
        // Without a selection selectionEnd() is the caret; at offset 0 the range is empty and
        // erase() changes no text.
        erase(selecting ? selectionStart() : previousBoundary(text_, caret_), selectionEnd());
    } else if (name == "Delete") {
        erase(selectionStart(), selecting ? selectionEnd() : nextBoundary(text_, caret_));
    } else if (name == "Left") {
        moveCaret(selecting ? selectionStart() : previousBoundary(text_, caret_));
    } else if (name == "Right") {
        moveCaret(selecting ? selectionEnd() : nextBoundary(text_, caret_));
    } else if (name == "Home") {
        moveCaret(0);
    } else if (name == "End") {
        moveCaret(text_.size());
    } else if (name == "A" && ctrl) {
        select(0, text_.size());
    } else if (name == "Return" || name == "Enter" || name == "KeypadEnter") {
        // Listeners get onSubmit while the field is still focused, then onEndEdit.
        onSubmit(text_);
        endEdit();
    } else if (name == "Escape") {
        endEdit();
    } else {
        return false;
    }
    return true;
}

void InputField::erase(size_t from, size_t to) {
    if (from == to) return moveCaret(from);
    text_.erase(from, to - from);
    caret_ = anchor_ = from;
    changed();
}

void InputField::moveCaret(size_t to) {
    select(to, to);
}

void InputField::select(size_t from, size_t to) {
    anchor_ = from;
    caret_ = to;
    blink_ = 0;
    placeMarks();
}

size_t InputField::offsetNearest(float x) const {
    if (!textComponent) return text_.size();
    size_t best = 0;
    float bestDistance = INFINITY;
    // The end offset is measured too, so the loop exits inside. Ties keep the earlier offset: with
    // boundaries at x 0, 10 and 20, a click at 15 gives the one at 10.
    for (size_t at = 0;; at = nextBoundary(text_, at)) {
        const float distance = std::abs(textComponent->spanRect(at, at).x - x);
        if (distance < bestDistance) best = at, bestDistance = distance;
        if (at == text_.size()) return best;
    }
}

void InputField::changed() {
    blink_ = 0;
    refresh();
    onValueChanged(text_);
}

void InputField::refresh() {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->setEnabled(text_.empty());
    placeMarks();
}

void InputField::placeMarks() {
    if (!textComponent) return;
    const bool selecting = anchor_ != caret_;
    const UiRect at = textComponent->spanRect(caret_, caret_);
    // Centred on the boundary: at x 50 the bar covers 49 to 51.
    place(caret, {at.x - caretWidth / 2, at.y, caretWidth, at.h},
          focused_ && !selecting && blink_ < caretBlinkSeconds);
    place(selectionHighlight, textComponent->spanRect(selectionStart(), selectionEnd()),
          focused_ && selecting);
}

}  // namespace engine
