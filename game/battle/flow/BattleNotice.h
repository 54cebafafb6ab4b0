#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The battle's notification popup: a message, an optional value with a
/// picture, and an OK button that runs the given action and closes it.
class BattleNotice : public engine::Component {
public:
    engine::Text* contentText = nullptr;
    engine::Text* valueText = nullptr;
    std::string content;
    std::string value;
    std::string picture;

    void onShow(const std::string& text, std::function<void()> action = {});
    void onShow(const std::string& text, const std::string& val, const std::string& pic, std::function<void()> action);
    /// The OK button: closes the popup, then runs its action.
    void ok();
    bool showing() const;

private:
    std::function<void()> action_;
};

}  // namespace game
