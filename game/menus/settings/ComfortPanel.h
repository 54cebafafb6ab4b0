#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/sound/BattleActions.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ComfortSettings;

/// The comfort panel beside the volumes: a switch each for screen shake,
/// hit flashes, the text size and hold-to-attack, and the keyboard key of
/// every battle action. A press on a key button waits for the next key
/// pressed and gives it to that action (the action that had it takes the
/// old one). Every caption follows the settings, whoever changed them.
class ComfortPanel : public engine::Component {
  public:
    explicit ComfortPanel(ComfortSettings& settings) : settings_(settings) {}

    /// What each button shows while the panel waits for a key.
    static constexpr const char* waitingCaption = "Press a key";

    // --- scene references (not owned) ---
    engine::Text* shakeCaption = nullptr;
    engine::Text* flashesCaption = nullptr;
    engine::Text* textSizeCaption = nullptr;
    engine::Text* holdAttackCaption = nullptr;
    /// In the order of BattleActions::table.
    std::array<engine::Text*, BattleActions::table.size()> keyCaptions{};

    void toggleShake();
    void toggleFlashes();
    void toggleTextSize();
    void toggleHoldAttack();
    /// The next key pressed goes to action `index` of the table.
    void waitForKey(size_t index);
    void resetKeys();
    /// Shows the settings on every caption.
    void refresh();

  protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    /// Takes the first key pressed while waiting (it runs only then).
    void onUpdate(float dt) override;

  private:
    void stopWaiting();

    ComfortSettings& settings_;
    static constexpr size_t notWaiting = BattleActions::table.size();
    size_t waiting_ = notWaiting;
};

/// The comfort panel (hidden) under `canvasRoot`, opened by a "Comfort"
/// button added to the settings popup `settingsPopup` (its Panel), which it
/// stands in for until its Close opens the settings popup again.
engine::GameObject& buildComfortPanel(engine::GameObject& canvasRoot, engine::GameObject& settingsPopup,
                                      ComfortSettings& settings);

}  // namespace game
