#pragma once

namespace game {

/// The level-up notice the session shows over every scene, as the battle and
/// the screens reach it: they announce a level change without depending on
/// the menu popup that draws it.
class LevelUpNotice {
  public:
    virtual ~LevelUpNotice() = default;

    /// Fills the notice for the two stored (0-based) levels, pays the bonus
    /// of `levelCurrent` and shows it.
    virtual void onShow(int levelBefore, int levelCurrent) = 0;

    /// The stored level a caller remembers before an action that may change
    /// it (the skip reward); -1 while none is remembered.
    int cacheOldLevel = -1;
};

}  // namespace game
