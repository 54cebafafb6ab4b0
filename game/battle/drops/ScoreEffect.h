#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class NumberRise;

/// Floating damage numbers of one fighter: a ring of sprite-digit displays
/// used in turn, so several numbers can rise at once. The displays are
/// children of its object, bound again when an instance is created.
class ScoreEffect : public engine::Cloneable<ScoreEffect> {
  public:
    std::vector<NumberRise*> txts;
    /// The display used last.
    NumberRise* txtSave = nullptr;

    /// White digits.
    void showEffect(int num);
    /// Red digits, for a critical hit.
    void showEffectOneHit(int num);

  protected:
    /// Binds `txts` to the displays below this object (template clones).
    void onCreate() override;

  private:
    NumberRise* next();
};

}  // namespace game
