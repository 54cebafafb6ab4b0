/*
 * Shows a notice with one action attached: onShow() fills it in and activates the object, ok()
 * hides it and runs the action once.
 */
#include "game/battle/flow/BattleNotice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void BattleNotice::onShow(const std::string& text, std::function<void()> action) { onShow(text, "", "", std::move(action)); }

void BattleNotice::onShow(const std::string& text, const std::string& val, const std::string& pic,
                          std::function<void()> action) {
    content = text;
    value = val;
    picture = pic;
    action_ = std::move(action);
    if (contentText) contentText->text = content;
    if (valueText) valueText->text = value;
    gameObject().setActive(true);
}

void BattleNotice::ok() {
    // The action is taken out and the notice hidden before the call, so an action that opens
    // another notice does not get it hidden or its action cleared.
    auto action = std::move(action_);
    action_ = nullptr;
    gameObject().setActive(false);
    if (action) action();
}

bool BattleNotice::showing() const { return gameObject().activeSelf(); }

}  // namespace game
