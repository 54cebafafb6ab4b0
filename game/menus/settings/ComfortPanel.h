#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/sound/BattleActions.h"
#include "game/sound/ComfortSettings.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The comfort panel beside the volumes: a switch each for screen shake,
/// hit flashes, the text size and hold-to-attack, and the keyboard key or,
/// switched to the gamepad, the gamepad button of every battle action. A
/// press on an action's button waits for the next key (or gamepad button)
/// pressed and gives it to that action (the action that had it takes the
/// old one). Waiting ends unchanged after waitSeconds, and for a gamepad
/// button also on Escape. While it waits it takes the keys from the menu
/// (Input::setKeysTaken), so the press it binds neither moves the menu's
/// focus nor presses a button. Every caption follows the settings, whoever
/// changed them.
class ComfortPanel : public engine::Component {
  public:
    using Device = ComfortSettings::Device;
    explicit ComfortPanel(ComfortSettings& settings) : settings_(settings) {}

    /// What an action's button shows while the panel waits for a key.
    static constexpr const char* waitingCaption = "Press a key";
    /// ... and while it waits for a gamepad button.
    static constexpr const char* waitingPadCaption = "Press a button";
    /// How long, in real seconds, the panel waits for a press.
    static constexpr float waitSeconds = 5;

    // --- scene references (not owned) ---
    engine::Text* shakeCaption = nullptr;
    engine::Text* flashesCaption = nullptr;
    engine::Text* textSizeCaption = nullptr;
    engine::Text* holdAttackCaption = nullptr;
    engine::Text* deviceCaption = nullptr;
    /// Over the actions' buttons: whose keys they show.
    engine::Text* keysTitle = nullptr;
    /// The actions' buttons' captions, in the order of BattleActions::table.
    std::array<engine::Text*, BattleActions::table.size()> keyCaptions{};

    void toggleShake();
    void toggleFlashes();
    void toggleTextSize();
    void toggleHoldAttack();
    /// The actions' buttons show, and take, the other device's bindings.
    void toggleDevice();
    /// The next key (or gamepad button, as the panel shows) pressed goes to
    /// action `index` of the table.
    void waitForKey(size_t index);
    void resetKeys();
    /// Shows the settings on every caption.
    void refresh();

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// Takes the first key pressed while waiting (it runs only then, and
    /// the frame after, to give the keys back).
    void onUpdate(float dt) override;

  private:
    void stopWaiting();
    void giveKeysBack();
    /// What a key or button pressed does to the waiting button.
    enum class Heard { Nothing, Binding, Cancel };
    Heard hears(const std::string& key) const;

    ComfortSettings& settings_;
    Device device_ = Device::Keyboard;
    static constexpr size_t notWaiting = BattleActions::table.size();
    size_t waiting_ = notWaiting;
    float waited_ = 0;
};

/// The comfort panel (hidden) under `canvasRoot`, opened by a "Comfort"
/// button added to the settings popup `settingsPopup` (its Panel), which it
/// stands in for until its Close opens the settings popup again.
engine::GameObject& buildComfortPanel(engine::GameObject& canvasRoot, engine::GameObject& settingsPopup,
                                      ComfortSettings& settings);

}  // namespace game
