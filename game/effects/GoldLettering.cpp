/*
 * Prepares a label for gold lettering; the caller gets the gradient back to adjust it.
 */
#include "game/effects/GoldLettering.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/effects/GradientText.h"

namespace game::GoldLettering {

GradientText& apply(engine::Text& label) {
    // GradientText multiplies colours, so white leaves the gold unchanged.
    label.color = engine::Color{255, 255, 255, 255};
    auto& gradient = label.gameObject().addComponent<GradientText>();
    gradient.topVertex = top;
    gradient.bottomVertex = bottom;
    return gradient;
}

}  // namespace game::GoldLettering
