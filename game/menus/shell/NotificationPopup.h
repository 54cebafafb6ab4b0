#pragma once

#include <functional>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/menus/shell/PopupsBase.h"
#include "game/services/BattleNotice.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The menu's one notice box: a message, an optional value with an icon
/// and an OK button. Reached process-wide through Instance() while a scene
/// holds one (the menu and the battle each build their own). Each onShow
/// replaces the OK answer set before; OK answers once per showing.
class NotificationPopup : public PopupsBase, public BattleNotice {
  public:
    engine::Text* content = nullptr;
    engine::Text* value = nullptr;
    engine::Image* image = nullptr;
    engine::Button* okButton = nullptr;

    static NotificationPopup* Instance() { return instance_; }

    /// Message with a value and its icon (shown at native size); OK closes.
    void onShow(const std::string& content, const std::string& value, engine::SpriteRef img);
    /// As above; OK runs `action`, then closes.
    void onShow(const std::string& content, const std::string& value, engine::SpriteRef img,
                std::function<void()> action) override;
    /// Message only; OK closes.
    void onShow(const std::string& content);
    /// Message only; OK closes, then runs `action`.
    void onShow(const std::string& content, std::function<void()> action) override;
    void onClose() override;
    /// Its root is shown (closing included).
    bool showing() const override;
    engine::GameObject& okObject() override;

  protected:
    void onCreate() override;
    void onDestroy() override;
    /// The notice appears without an opening animation.
    void onEnable() override {}

  private:
    void show(const std::string& text, const std::string& valueText, engine::SpriteRef img);
    /// Makes `ok` the OK button's one answer to this showing.
    void answer(std::function<void()> ok);
    static inline NotificationPopup* instance_ = nullptr;
    engine::Connection answer_;  // this showing's OK answer, on okButton
};

}  // namespace game
