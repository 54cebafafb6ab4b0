/*
 * Draws the round mark that addRedDot in the header hands to a notifier component. The button
 * needs a RectTransform, since its width places the dot.
 */
#include "game/menus/gifts/RedDot.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

engine::GameObject& redDotObject(engine::GameObject& button, const std::string& name, float offset) {
    const auto size = button.getComponent<engine::RectTransform>()->sizeDelta;
    // On a button 200 wide with offset 6 the dot starts at x 166 and ends at 194.
    auto& dot =
        engine::ui::panel(button, name, {size.x - 28 - offset, 6, 28, 28}, engine::Color{230, 40, 40, 255});
    dot.sprite = engine::builtinSprite("circle");
    dot.raycastTarget = false;
    return dot.gameObject();
}

}  // namespace game
