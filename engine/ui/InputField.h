#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

/// A one-line text entry. A click focuses it (through UiInput), typed text
/// goes in at the end, Backspace removes the last character, Enter or a
/// click elsewhere ends the edit and raises onEndEdit. `textComponent`
/// shows the text without markup; `placeholder` shows while it is empty.
class InputField : public Selectable {
  public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    /// Most characters (code points) the text may hold; 0: no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit) without ending an edit.
    void setText(std::string_view text);
    bool focused() const { return focused_; }

    /// Called by UiInput.
    void focus();
    void endEdit();
    void typeText(std::string_view utf8);
    void backspace();

  protected:
    std::unique_ptr<Component> clone() const override { return std::make_unique<InputField>(*this); }
    void onCreate() override;
    void onDisable() override;
    void clicked() override { focus(); }

  private:
    void refresh();
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
