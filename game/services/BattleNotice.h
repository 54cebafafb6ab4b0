#pragma once

#include <functional>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

/// The notice box a battle scene shows its messages in (too few rubies, the
/// end of the tutorial), as the battle reaches it: the menu's notification
/// popup draws it, the battle only asks for a message and an answer.
class BattleNotice {
  public:
    virtual ~BattleNotice() = default;

    /// Message only; OK closes, then runs `action`.
    virtual void onShow(const std::string& content, std::function<void()> action) = 0;
    /// Message with a value and its icon; OK runs `action`, then closes.
    virtual void onShow(const std::string& content, const std::string& value, engine::SpriteRef img,
                        std::function<void()> action) = 0;
    /// The notice is shown (closing included).
    virtual bool showing() const = 0;
    /// The object a player presses to answer OK.
    virtual engine::GameObject& okObject() = 0;
};

}  // namespace game
