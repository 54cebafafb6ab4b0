#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace game {

class FloatingNumber;

/// Floating damage numbers of one fighter: a ring of digit displays used in
/// turn, so several numbers can rise at once. The displays are children of
/// its object, bound again when an instance is created.
class ScoreEffect : public engine::Cloneable<ScoreEffect> {
  public:
    std::vector<FloatingNumber*> txts;
    /// The display used last.
    FloatingNumber* txtSave = nullptr;

    /// White digits.
    void showEffect(int num);
    /// Red digits, for a critical hit.
    void showEffectOneHit(int num);

  protected:
    /// Binds `txts` to the displays below this object (template clones).
    void onCreate() override;

  private:
    FloatingNumber* next();
};

}  // namespace game
