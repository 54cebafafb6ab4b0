#pragma once

#include <string>
#include <utility>

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/shell/PopupAnimations.h"

namespace game {

/// A popup's frame: a full-screen dimmed root `name` under `canvas` (it
/// catches every press below the popup) holding a centred "Panel" of
/// `w` x `h` with a title at its top. Returns the root.
engine::GameObject& popupFrame(engine::GameObject& canvas, const std::string& name, float w, float h,
                               const std::string& title);
/// Makes the empty full-screen `root` the frame popupFrame makes; returns it.
engine::GameObject& framePopup(engine::GameObject& root, float w, float h, const std::string& title);

/// The "Panel" child of a popup frame.
inline engine::GameObject& popupPanel(engine::GameObject& root) {
    return *root.find("Panel");
}

/// The click sound of the menu's popups, or nothing without a clip library.
void addClickSound(engine::GameObject& root, engine::AudioSource*& into);

/// Makes the frame `root` a PopupsBase-style popup: adds `Popup` with the
/// opening and closing animation of its panel, its root and click sound.
template <class Popup, class... Args>
Popup& animatePopup(engine::GameObject& root, Args&&... args) {
    auto& animator = root.addComponent<engine::FrameAnimator>();
    addPopupStates(animator, *popupPanel(root).getComponent<engine::RectTransform>());
    engine::AudioSource* sound = nullptr;
    addClickSound(root, sound);
    auto& popup = root.addComponent<Popup>(std::forward<Args>(args)...);
    popup.animator = &animator;
    popup.parrent = &root;
    popup.audioSource = sound;
    return popup;
}

}  // namespace game
