/*
 * Builds the comfort panel and runs its switches and key binding. The setting switches only write
 * to the settings, whose change signal calls refresh, so captions are drawn from the stored values
 * and not from the clicks. waiting_ holds the table index being bound, or notWaiting. A wait
 * starts in waitForKey, which takes the keys and turns updates on; it ends in stopWaiting, and
 * giveKeysBack follows on the next update, or at once when the panel is disabled.
 */
#include "game/menus/settings/ComfortPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/shell/PopupFrame.h"
#include "game/menus/shell/PopupsBase.h"
#include "game/sound/ComfortSettings.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::TextAnchor;

const Color switchColor{70, 130, 220, 255};
const Color keyColor{60, 70, 100, 255};

// Skipping null captions lets refresh run before buildSwitches and buildKeys have filled the
// pointers in.
void setCaption(engine::Text* caption, const std::string& text) {
    if (caption) caption->text = text;
}

const char* onOff(bool on) {
    return on ? "ON" : "OFF";
}

/// One switch row, the `row`th from the top: its name at the left, its
/// button at the right. Returns the button's caption.
engine::Text& switchRow(engine::GameObject& panel, const std::string& name, const std::string& caption,
                        int row, void (ComfortPanel::*toggle)(), ComfortPanel& comfort) {
    // Rows are 88 high and 94 apart. Row 4 starts at 440 and ends at 528, just above the bottom
    // buttons at 544.
    const float y = 64.f + 94.f * static_cast<float>(row);
    ui::label(panel, name + "Name", {40, y, 300, 88}, caption, 26, TextAnchor::MiddleLeft);
    auto& button = ui::button(panel, name, {340, y, 200, 88}, "", switchColor);
    // The member pointer lets one function wire all the switches. The panel is captured by
    // reference, which holds because the button sits under the panel's own root.
    button.whenClicked([&comfort, toggle] { (comfort.*toggle)(); });
    // Finds the caption by the child name "Label", which ui::button has to provide.
    return *button.gameObject().find("Label")->getComponent<engine::Text>();
}

void buildSwitches(engine::GameObject& panel, ComfortPanel& comfort) {
    comfort.shakeCaption = &switchRow(panel, "Shake", "Screen shake", 0, &ComfortPanel::toggleShake, comfort);
    comfort.flashesCaption =
        &switchRow(panel, "Flashes", "Hit flashes", 1, &ComfortPanel::toggleFlashes, comfort);
    comfort.textSizeCaption =
        &switchRow(panel, "TextSize", "Text size", 2, &ComfortPanel::toggleTextSize, comfort);
    comfort.holdAttackCaption =
        &switchRow(panel, "HoldAttack", "Hold to attack", 3, &ComfortPanel::toggleHoldAttack, comfort);
    comfort.deviceCaption = &switchRow(panel, "Device", "Rebind", 4, &ComfortPanel::toggleDevice, comfort);
}

/// The actions' buttons in two columns of five, named by their actions.
void buildKeys(engine::GameObject& panel, ComfortPanel& comfort) {
    comfort.keysTitle = &ui::label(panel, "KeysTitle", {600, 70, 540, 40}, "", 26, TextAnchor::MiddleCenter,
                                   Color{255, 215, 90, 255});
    for (size_t i = 0; i < BattleActions::table.size(); ++i) {
        const auto& action = BattleActions::table[i];
        // Indexes 0 to 4 fill the left column and later ones the right. Index 7 lands at x 880 and
        // y 120 + 96 * 2 = 312.
        const float x = i < 5 ? 600.f : 880.f;
        const float y = 120.f + 96.f * static_cast<float>(i % 5);
        ui::label(panel, std::string(action.name) + "Name", {x, y, 130, 88}, action.caption, 22,
                  TextAnchor::MiddleLeft);
        auto& button = ui::button(panel, action.name, {x + 130, y, 130, 88}, "", keyColor, 24);
        // The index is captured by value, so each button keeps its own; the loop variable is gone
        // by the time of a click.
        button.whenClicked([&comfort, i] { comfort.waitForKey(i); });
        // Captions use the same index as the action table, which refresh and waitForKey rely on.
        comfort.keyCaptions[i] = button.gameObject().find("Label")->getComponent<engine::Text>();
    }
}

}  // namespace

void ComfortPanel::onCreate() {
    listen(settings_.changed(), [this] { refresh(); });
    setUpdating(false);  // only while it waits for a key
}

// Closing during a wait leaves the prompt on its button, as onDisable does not redraw. This
// refresh replaces it with the binding when the panel opens again.
void ComfortPanel::onEnable() {
    refresh();
}

// Does both steps at once instead of leaving the second to a later update, so closing the panel
// during a wait does not keep the keys from the menu.
void ComfortPanel::onDisable() {
    stopWaiting();
    giveKeysBack();
}

// Only ends the wait. The keys stay taken and updates stay on until onUpdate finds notWaiting.
void ComfortPanel::stopWaiting() {
    waiting_ = notWaiting;
}

void ComfortPanel::giveKeysBack() {
    if (auto* input = engine().service<engine::Input>()) input->setKeysTaken(false);
    setUpdating(false);
}

void ComfortPanel::toggleShake() {
    settings_.setScreenShake(!settings_.screenShake());
}

void ComfortPanel::toggleFlashes() {
    settings_.setHitFlashes(!settings_.hitFlashes());
}

void ComfortPanel::toggleTextSize() {
    const bool large = settings_.textSize() == ComfortSettings::TextSize::Large;
    settings_.setTextSize(large ? ComfortSettings::TextSize::Normal : ComfortSettings::TextSize::Large);
}

void ComfortPanel::toggleHoldAttack() {
    settings_.setHoldToAttack(!settings_.holdToAttack());
}

void ComfortPanel::toggleDevice() {
    // onUpdate binds for the device shown at the time of the press, so a wait begun for one device
    // must not carry over to the other.
    stopWaiting();
    device_ = device_ == Device::Pad ? Device::Keyboard : Device::Pad;
    // The shown device is not a setting and sends no change signal, so the captions are redrawn
    // here.
    refresh();
}

void ComfortPanel::waitForKey(size_t index) {
    if (index >= BattleActions::table.size()) return;
    // Pressing another action's button during a wait moves the wait to that action and starts its
    // time afresh.
    waiting_ = index;
    waited_ = 0;
    if (auto* input = engine().service<engine::Input>()) input->setKeysTaken(true);
    setUpdating(true);
    refresh();
}

void ComfortPanel::resetKeys() {
    // The wait ends before the reset, so a refresh set off by the changed settings shows the
    // binding and not the prompt.
    stopWaiting();
    settings_.resetKeys();
}

void ComfortPanel::refresh() {
    setCaption(shakeCaption, onOff(settings_.screenShake()));
    setCaption(flashesCaption, onOff(settings_.hitFlashes()));
    setCaption(textSizeCaption,
               settings_.textSize() == ComfortSettings::TextSize::Large ? "LARGE" : "NORMAL");
    setCaption(holdAttackCaption, onOff(settings_.holdToAttack()));
    const bool pad = device_ == Device::Pad;
    setCaption(deviceCaption, pad ? "GAMEPAD" : "KEYBOARD");
    setCaption(keysTitle, pad ? "Gamepad buttons" : "Battle keys");
    for (size_t i = 0; i < keyCaptions.size(); ++i) {
        const std::string bound = settings_.binding(device_, BattleActions::table[i].name);
        // Gamepad bindings are shown by their captions; one that findPad does not know is shown by
        // its stored name.
        const auto* button = BattleActions::findPad(bound);
        const std::string shown = pad && button ? button->caption : bound;
        // When idle, waiting_ equals the table size, which no index here reaches, so no button
        // shows a prompt.
        setCaption(keyCaptions[i], i != waiting_ ? shown : pad ? waitingPadCaption : waitingCaption);
    }
}

void ComfortPanel::onUpdate(float /*dt*/) {
    // The keys stay taken for the rest of the frame whose press ended the
    // wait, so that the menu does not act on that press too.
    if (waiting_ == notWaiting) {
        giveKeysBack();
        return;
    }
    // Unscaled time keeps the limit in real seconds even if game time is slowed or stopped.
    waited_ += engine().time().unscaledDeltaTime();
    const auto* input = engine().service<engine::Input>();
    if (waited_ >= waitSeconds || !input) {
        stopWaiting();
        refresh();
        return;
    }
    for (const auto& edit : input->textEdits()) {
        const Heard heard = hears(edit.key);
        if (heard == Heard::Nothing) continue;
        // The index is saved because stopWaiting overwrites it. Ending the wait before rebind also
        // lets the refresh caused by the change show the new binding.
        const size_t index = waiting_;
        stopWaiting();
        if (heard == Heard::Binding) settings_.rebind(device_, BattleActions::table[index].name, edit.key);
        refresh();  // also when the key was refused
        return;
    }
}

// With the keyboard shown, Escape is bound like other keys, so only the time limit cancels. With
// the gamepad shown, Escape cancels and other keyboard keys are ignored while the wait goes on.
ComfortPanel::Heard ComfortPanel::hears(const std::string& key) const {
    if (key.empty()) return Heard::Nothing;  // typed text
    // The keyboard's keys and the gamepad's buttons are bound apart: a
    // waiting button hears only its own device (and the stick, walking's
    // for good, neither).
    if (device_ == Device::Keyboard) return BattleActions::isGamepad(key) ? Heard::Nothing : Heard::Binding;
    if (BattleActions::findPad(key)) return Heard::Binding;
    return key == "Escape" ? Heard::Cancel : Heard::Nothing;
}

namespace {

/// The panel in its empty root: its frame, switches, keys and buttons.
void buildPanel(engine::GameObject& root, engine::GameObject& settingsPopup, ComfortSettings& settings) {
    framePopup(root, 1180, 640, "Comfort");
    auto& panel = popupPanel(root);
    auto& base = animatePopup<PopupsBase>(root);
    auto& comfort = root.addComponent<ComfortPanel>(settings);
    buildSwitches(panel, comfort);
    buildKeys(panel, comfort);
    ui::button(panel, "DefaultKeys", {40, 544, 240, 88}, "Default keys", Color{110, 116, 140, 255})
        .whenClicked([&comfort] { comfort.resetKeys(); });
    // It stands in for the settings popup (and its banner) while open.
    ui::button(panel, "Close", {320, 544, 220, 88}, "Close", Color{70, 160, 90, 255})
        .whenClicked([&base, &settingsPopup] {
            // The settings popup comes back at once, without waiting for this popup's closing to
            // finish.
            base.onClose();
            settingsPopup.setActive(true);
        });
}

}  // namespace

engine::GameObject& buildComfortPanel(engine::GameObject& canvasRoot, engine::GameObject& settingsPopup,
                                      ComfortSettings& settings) {
    // Made the first time it opens: few players open it before a battle.
    auto& root = ui::node(canvasRoot, "Comfort", {0, 0, 1280, 720});
    root.setActive(false);
    // The callback runs at a later time, so the popup and settings it holds by reference must
    // still exist then. Hiding the root first keeps the panel unbuilt until it is opened.
    root.buildOnFirstUse(
        [&settingsPopup, &settings](engine::GameObject& made) { buildPanel(made, settingsPopup, settings); });
    ui::button(popupPanel(settingsPopup), "Comfort", {30, 300, 160, 64}, "Comfort", switchColor)
        .whenClicked([&root, &settingsPopup] {
            settingsPopup.setActive(false);
            root.setActive(true);
        });
    return root;
}

}  // namespace game
