/*
 * Builds the dimmed backdrop and centred panel that popups are laid out on, for a canvas of 1280 x
 * 720. popupFrame creates a root and passes it to framePopup, which can also dress an existing
 * one.
 */
#include "game/menus/shell/PopupFrame.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace game {

engine::GameObject& popupFrame(engine::GameObject& canvas, const std::string& name, float w, float h,
                               const std::string& title) {
    return framePopup(engine::ui::node(canvas, name, {0, 0, 1280, 720}), w, h, title);
}

// The panel is centred by halving the space left over: 640 x 320 lands at x = (1280 - 640) / 2 =
// 320 and y = (720 - 320) / 2 = 200.
engine::GameObject& framePopup(engine::GameObject& root, float w, float h, const std::string& title) {
    namespace ui = engine::ui;
    root.addComponent<engine::Image>().color = engine::Color{0, 0, 0, 150};
    auto& panel =
        ui::panel(root, "Panel", {(1280 - w) / 2, (720 - h) / 2, w, h}, engine::Color{34, 40, 62, 250})
            .gameObject();
    ui::label(panel, "Title", {20, 14, w - 40, 48}, title, 34).bold = true;
    return root;
}

void addClickSound(engine::GameObject& root, engine::AudioSource*& into) {
    auto& sound = root.addComponent<engine::AudioSource>();
    auto* library = root.scene().engine().service<engine::ClipLibrary>();
    // The source is added and handed back even without a library; it then has no clip.
    sound.setClip(library ? library->find("buttonClick") : nullptr);
    into = &sound;
}

}  // namespace game
