/*
 * Moves a widget on a sine wave around the height it had when enabled. Disabling restores that
 * height, so the next enable does not take a displaced position as the resting one.
 */
#include "game/effects/Bobbing.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void Bobbing::onEnable() {
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) restY_ = rect->anchoredPosition.y;
}

void Bobbing::onDisable() {
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) rect->anchoredPosition.y = restY_;
}

void Bobbing::onUpdate(float /*dt*/) {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (!rect) return;
    // At 0.35 s of a 1.4 s cycle the sine is 1.
    const double phase = engine().time().unscaledTime() / seconds * 6.2831853;
    rect->anchoredPosition.y = restY_ - height * static_cast<float>(std::sin(phase));
}

}  // namespace game
