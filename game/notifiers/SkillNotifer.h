#pragma once

#include "game/notifiers/Notifier.h"

namespace game {

class SkillUpgrade;

/// The dot of the main menu's Skills button: counts the skills that can be
/// upgraded right now with gold or with rubies. One per menu scene; it
/// registers itself when created and follows the player's purse and the
/// skill upgrades while it exists.
class SkillNotifer : public Notifier {
  public:
    /// `upgrade`: what can be bought now.
    SkillNotifer(engine::GameObject& redNote, const SkillUpgrade& upgrade)
        : Notifier(redNote), upgrade_(upgrade) {}

    /// The notifier of the open menu, or nullptr outside it.
    static SkillNotifer* Instance() { return instance_; }

  protected:
    /// Registers, opens the level condition of every skill whose required
    /// level is reached (saving the skills), then evaluates.
    void onCreate() override;
    void onDestroy() override;
    void setUI() override;

  private:
    static inline SkillNotifer* instance_ = nullptr;
    const SkillUpgrade& upgrade_;
};

}  // namespace game
