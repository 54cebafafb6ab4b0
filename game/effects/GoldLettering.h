#pragma once

#include "engine/ui/ColorF.h"

namespace engine {
class Text;
}

namespace game {

class GradientText;

/// The gold lettering of titles and amounts: a vertical gradient from pale
/// gold at the top of the letters to amber at their foot, over a white label
/// so the gradient shows its own colours. Parts coloured by rich-text tags
/// (a bonus in green) keep their colour.
namespace GoldLettering {

inline constexpr engine::ColorF top{1.0f, 0.93f, 0.6f, 1};
inline constexpr engine::ColorF bottom{0.95f, 0.5f, 0.15f, 1};

/// Turns `label` white and adds the gold gradient to its object.
GradientText& apply(engine::Text& label);

}  // namespace GoldLettering
}  // namespace game
