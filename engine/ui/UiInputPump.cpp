/*
 * Replays the frame's recorded input into a UiInput made at creation. Pointer events go first and
 * text edits after them, so a click that focuses a field already counts for text typed in the same
 * frame.
 */
#include "engine/ui/UiInputPump.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine {

void UiInputPump::onCreate() {
    ui_ = std::make_unique<UiInput>(engine().scenes());
}

void UiInputPump::onUpdate(float) {
    const auto* input = engine().service<Input>();
    if (!input) return;
    using K = Input::PointerEvent::Kind;
    for (const auto& e : input->pointerEvents()) {
        switch (e.kind) {
            case K::Down:
                ui_->pointerDown(e.position);
                break;
            case K::Move:
                ui_->pointerMove(e.position);
                break;
            case K::Up:
                ui_->pointerUp(e.position);
                break;
            case K::Wheel:
                ui_->wheel(e.position, e.wheel);
                break;
        }
    }
    for (const auto& edit : input->textEdits()) {
        // An edit without a key name carries typed text; otherwise it is a key stroke.
        if (edit.key.empty())
            ui_->textInput(edit.text);
        else
            ui_->key(edit.key, edit.ctrl);
    }
}

}  // namespace engine
