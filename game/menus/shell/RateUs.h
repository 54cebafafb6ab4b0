#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
}

namespace game {

/// The rating prompt. Its animator's "rateOpen" shows the prompt and
/// "rateClose" hides it. Reached process-wide through Instance().
class RateUs : public engine::Component {
  public:
    static constexpr const char* storeUrl = "market://details?id=app.quelmark.tarrowind";

    engine::FrameAnimator* animator = nullptr;

    static RateUs* Instance() { return instance_; }

    /// Opens the prompt unless the player already rated.
    void onShow();
    /// Opens the prompt in any case.
    void onShowEveryWhere();
    /// Remembers the rating, opens the store page and reports it.
    void btnRate();
    /// Closes the prompt.
    void btbnLater();

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    static inline RateUs* instance_ = nullptr;
};

}  // namespace game
