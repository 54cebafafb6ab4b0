#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The strip of bonus icons on the battle screen. The hero shows `hp` for
/// "RESTORE-HP" and `att`/`def` while AURA lasts; the battle flow shows
/// `coin`, `exp` and `mar` for the passive drop skills. Icons are scene
/// objects set by the builder (owned by the scene; any may be null).
class BonusIconControl : public engine::Component {
  public:
    /// The strip of the running battle screen; null when there is none.
    static inline BonusIconControl* ins = nullptr;

    engine::GameObject* exp = nullptr;
    engine::GameObject* hp = nullptr;
    engine::GameObject* def = nullptr;
    engine::GameObject* att = nullptr;
    engine::GameObject* coin = nullptr;
    engine::GameObject* mar = nullptr;

    /// Shows or hides one icon of the running strip; nothing without a strip or icon.
    static void show(engine::GameObject* BonusIconControl::*icon, bool shown);

  protected:
    /// Registers as `ins`.
    void onCreate() override;
    /// Shows `att`, `def` and `hp` when the bonus video was watched before this battle.
    void onStart() override;
    void onDestroy() override;
};

}  // namespace game
