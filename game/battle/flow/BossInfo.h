#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The boss health bar. The boss sets it up when it enters and updates it
/// on every hit.
class BossInfo : public engine::Component {
  public:
    /// The bar of the running battle, or nullptr.
    static inline BossInfo* instance = nullptr;

    engine::Image* fill = nullptr;  // bar fill 0..1
    engine::Text* nameText = nullptr;
    engine::Image* avatarImage = nullptr;
    int fullHp = 0;
    float percent = 1;

    /// Stores `HP` as the full value and shows the boss's name and picture.
    void onSetup(const std::string& nameBoss, int HP, const engine::SpriteRef& avatar);
    /// percent = HP / full HP; the bar follows.
    void updateUI(int HP);

  protected:
    void onCreate() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
