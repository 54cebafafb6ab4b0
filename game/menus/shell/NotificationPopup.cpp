/*
 * Fills and shows a reusable message box and decides what its OK button does. The public onShow
 * variants first call show(), which sets text and icon, activates the root and drops the previous
 * answer, then answer(), which connects the new one. That order matters: show() would disconnect
 * an answer added before it. Closing is left to PopupsBase.
 */
#include "game/menus/shell/NotificationPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void NotificationPopup::onCreate() {
    instance_ = this;
}

void NotificationPopup::onDestroy() {
    // The check keeps a popup that dies after a newer one registered from clearing the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

void NotificationPopup::show(const std::string& text, const std::string& valueText, engine::SpriteRef img) {
    if (content) content->text = text;
    if (value) value->text = valueText;
    if (image) {
        // Without a sprite the icon object is hidden, so the icon of an earlier showing does not
        // stay visible.
        image->gameObject().setActive(img != nullptr);
        if (img) {
            image->sprite = std::move(img);
            image->setNativeSize();
        }
    }
    if (parrent) parrent->setActive(true);
    answer_.disconnect();
}

void NotificationPopup::answer(std::function<void()> ok) {
    if (!okButton) return;
    answer_ = okButton->onClick.add([this, ok = std::move(ok)] {
        // One answer per showing: a second tap while the notice closes must
        // not run its action again (start the battle twice, say).
        answer_.disconnect();
        ok();
    });
}

void NotificationPopup::onShow(const std::string& text, const std::string& valueText, engine::SpriteRef img) {
    show(text, valueText, std::move(img));
    answer([this] { onClose(); });
}

void NotificationPopup::onShow(const std::string& text, const std::string& valueText, engine::SpriteRef img,
                               std::function<void()> action) {
    show(text, valueText, std::move(img));
    answer([this, action = std::move(action)] {
        if (action) action();
        onClose();
    });
}

void NotificationPopup::onShow(const std::string& text) {
    onShow(text, "", nullptr);
}

void NotificationPopup::onShow(const std::string& text, std::function<void()> action) {
    show(text, "", nullptr);
    // Closing starts before the action here, while the variant with a value runs its action first.
    answer([this, action = std::move(action)] {
        onClose();
        if (action) action();
    });
}

void NotificationPopup::onClose() {
    PopupsBase::onClose();
}

bool NotificationPopup::showing() const {
    return parrent && parrent->activeSelf();
}

engine::GameObject& NotificationPopup::okObject() {
    return okButton->gameObject();
}

}  // namespace game
