#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The popup telling the player to free inventory slots before an action
/// that would add items. The calling screen stops its operation after
/// showing it.
class OutOfSlotItem : public engine::Component {
  public:
    enum class TypeOut {
        SHOP = 0,
        DAILY_RES = 1,
        DAILY_MAIN = 2,
        CRAFT = 3,
        PLAY = 4,
        CHEST_X1 = 5,
        CHEST_X10 = 6
    };

    engine::GameObject* holder = nullptr;  // the popup's root
    engine::Text* content = nullptr;
    engine::Button* okButton = nullptr;
    TypeOut typeOut = TypeOut::SHOP;

    /// The message for `type`; every message ends with one space.
    static const std::string& message(TypeOut type);

    /// Shows the popup with the type's message. A given callback joins the
    /// OK button's actions (beside the button's own close) until the next
    /// init, so callbacks of earlier showings never run again.
    void init(TypeOut type, std::function<void()> okCallback = {});

  private:
    engine::Connection okCallback_;  // the last init's callback on okButton
};

}  // namespace game
