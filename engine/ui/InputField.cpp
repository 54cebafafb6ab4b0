/*
 * Keeps the edited UTF-8 text and mirrors it into the text and placeholder widgets. Typing and
 * backspace need focus, and refresh() runs before onValueChanged so listeners find the widgets up
 * to date.
 */
#include "engine/ui/InputField.h"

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
        // Removed characters don't count towards the limit. Without the cast, bytes of multi-byte
        // characters could be negative and fail the test.
        if (static_cast<unsigned char>(text[i]) >= 0x20 && text[i] != 0x7F) out += text.substr(i, n), ++count;
        i += n;
    }
    return out;
}

}  // namespace

void InputField::onCreate() {
    Selectable::onCreate();
    refresh();
}

void InputField::onDisable() {
    Selectable::onDisable();
    if (focused_) endEdit();
}

void InputField::setText(std::string_view text) {
    text_ = limited(text, characterLimit, 0);
    refresh();
    onValueChanged(text_);
}

void InputField::focus() {
    if (usable()) focused_ = true;
}

void InputField::endEdit() {
    if (!focused_) return;
    // Cleared before the signal, so a handler calling endEdit() again returns at once.
    focused_ = false;
    onEndEdit(text_);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_) return;
    // With a limit of 10 and 8 code points present, two more fit.
    std::string add = limited(utf8, characterLimit, codePointCount(text_));
    if (add.empty()) return;
    text_ += add;
    refresh();
    onValueChanged(text_);
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a two-byte
    // character goes as a whole.
    size_t last = text_.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text_[last]) & 0xC0) == 0x80) --last;
    text_.erase(last);
    refresh();
    onValueChanged(text_);
}

void InputField::refresh() {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->setEnabled(text_.empty());
}

}  // namespace engine
