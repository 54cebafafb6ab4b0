/*
 * Fills a ready-built inventory popup with the wording for one of seven situations and shows it.
 * init() picks the text through message(), activates the holder and ties the caller's callback to
 * the OK button.
 */
#include "game/menus/shell/OutOfSlotItem.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

const std::string& OutOfSlotItem::message(TypeOut type) {
    // Indexed by the numeric value of TypeOut, so the order must follow the enum: CRAFT is 3 and
    // gets the fourth text. The at() below throws std::out_of_range for a value past 6.
    static const std::array<std::string, 7> messages = {
        "You must free at least 1 material slot in your inventory to buy this items. ",
        "You must free at least 1 material slot in your inventory to get this items. ",
        "You must free at least 1 item slot in your inventory to get this items. ",
        "You must free at least 1 item slot in your inventory to craft this items. ",
        "You must free at least 3 material slot in your inventory to pickup item what droped in game. ",
        "You must free at least 1 material slot in your inventory to buy this items. ",
        "You must free at least 10 material slot in your inventory to buy this items. ",
    };
    return messages.at(static_cast<size_t>(type));
}

void OutOfSlotItem::init(TypeOut type, std::function<void()> okCallback) {
    typeOut = type;
    if (content) content->text = message(type);
    if (holder) holder->setActive(true);
    if (!okButton) return;
    okCallback_ = okCallback ? okButton->onClick.add(std::move(okCallback)) : engine::Connection();
}

}  // namespace game
