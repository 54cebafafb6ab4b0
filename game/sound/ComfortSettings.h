#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace engine {
class Input;
class PrefStore;
struct TextScale;
}  // namespace engine

namespace game {

/// The player's comfort settings, kept in the preference store, which is
/// their only copy: screen shake and hit flashes (on by default), the text
/// size (normal by default), hold-to-attack (holding the attack input
/// repeats the combo; on by default) and the keyboard key and gamepad
/// button of each battle action (BattleActions). A stored value of the
/// wrong kind or out of its range reads as the default, as a missing one
/// does; a key table in which a key is empty, too long, a gamepad's
/// name or fires two actions reads as the default table, and so does a
/// button table naming something no gamepad sends or a button twice.
/// Every change is stored, then the input table is bound again and the
/// engine's text scale set, then the change is raised. One per session (GameSession::comfort); the battle
/// reads it through its BattleContext.
class ComfortSettings {
  public:
    static constexpr const char* shakeKey = "SCREEN_SHAKE";
    static constexpr const char* flashesKey = "HIT_FLASHES";
    static constexpr const char* textSizeKey = "TEXT_SIZE";
    static constexpr const char* holdAttackKey = "HOLD_TO_ATTACK";
    /// The keyboard key of action A is stored under "KEY_" + A.
    static constexpr const char* actionKeyPrefix = "KEY_";
    /// The gamepad button of action A is stored under "PAD_" + A.
    static constexpr const char* actionPadPrefix = "PAD_";
    /// The longest key name kept.
    static constexpr size_t maxKeyName = 32;

    /// Which binding of an action: its keyboard key or its gamepad button.
    enum class Device { Keyboard, Pad };

    enum class TextSize { Normal = 0, Large = 1 };
    /// How much larger "large" draws every text.
    static constexpr float largeTextScale = 1.2f;

    /// The session's. Calling it with no session is a programming error.
    static ComfortSettings& current();

    /// Binds the action table into `input` and sets `textScale` at once.
    ComfortSettings(engine::PrefStore& store, engine::Input& input, engine::TextScale& textScale,
                    engine::Signal<>& changed);

    bool screenShake() const;
    bool hitFlashes() const;
    TextSize textSize() const;
    /// The factor every text is drawn at: 1, or largeTextScale.
    float textScale() const;
    bool holdToAttack() const;
    void setScreenShake(bool on);
    void setHitFlashes(bool on);
    void setTextSize(TextSize size);
    void setHoldToAttack(bool on);

    /// The keyboard key ("Space") or gamepad button ("GamepadX") of a
    /// battle action; empty for a name the action table does not hold.
    std::string binding(Device device, const std::string& action) const;
    /// The keyboard key of a battle action.
    std::string key(const std::string& action) const { return binding(Device::Keyboard, action); }
    /// Makes `name` the key or button of `action` on `device`. The action
    /// that had it takes the old one of `action`, so every action keeps one
    /// of each. False, and nothing changes, for an unknown action, or a
    /// name that is not a key (empty, too long, a gamepad button) or not a
    /// gamepad button.
    bool rebind(Device device, const std::string& action, const std::string& name);
    /// Every action back on its default key and button.
    void resetKeys();

    /// Raised after every change.
    engine::Signal<>& changed() { return changed_; }

  private:
    bool flag(const char* name, bool fallback) const;
    void setFlag(const char* name, bool on);
    struct Column;
    static const Column& column(Device device);
    /// Whether the stored table of `device` can be played with.
    bool storedTableValid(const Column& column) const;
    /// Binds the keys and sets the text scale as the settings read.
    void apply();
    void stored();

    engine::PrefStore& store_;
    engine::Input& input_;
    engine::TextScale& textScale_;
    engine::Signal<>& changed_;
};

}  // namespace game
