#include "engine/core/Input.h"

namespace engine {

void Input::setKey(const std::string& name, bool down) {
    if (down) {
        if (!held_.insert(name).second) return;
        pressed_.insert(name);
        edits_.push_back({{}, name, ctrlHeld()});
    } else if (held_.erase(name)) {
        released_.insert(name);
    }
}

void Input::repeatKey(const std::string& name) {
    if (keyHeld(name)) edits_.push_back({{}, name, ctrlHeld()});
}

bool Input::actionHeld(const std::string& action) const {
    for (const auto& [key, bound] : bindings_)
        if (bound == action && keyHeld(key)) return true;
    return false;
}

bool Input::actionPressed(const std::string& action) const {
    for (const auto& [key, bound] : bindings_)
        if (bound == action && keyPressed(key)) return true;
    return false;
}

bool Input::actionReleased(const std::string& action) const {
    for (const auto& [key, bound] : bindings_)
        if (bound == action && keyReleased(key)) return true;
    return false;
}

void Input::endFrame() {
    pressed_.clear();
    released_.clear();
    pointerEvents_.clear();
    edits_.clear();
}

}  // namespace engine
