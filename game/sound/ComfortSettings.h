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
/// repeats the combo; on by default) and the keyboard key of each battle
/// action (BattleActions). A stored value of the wrong kind or out of its
/// range reads as the default, as a missing one does; a key table in which
/// a key is empty, too long or fires two actions reads as the default table.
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
    /// The longest key name kept.
    static constexpr size_t maxKeyName = 32;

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

    /// The keyboard key of a battle action ("Space"); empty for a name the
    /// action table does not hold.
    std::string key(const std::string& action) const;
    /// Makes `key` fire `action`. The action that had the key takes the
    /// old key of `action`, so every action keeps one key. False, and
    /// nothing changes, for an unknown action or an empty or too long key.
    bool rebind(const std::string& action, const std::string& key);
    /// Every action back on its default key.
    void resetKeys();

    /// Raised after every change.
    engine::Signal<>& changed() { return changed_; }

  private:
    bool flag(const char* name, bool fallback) const;
    void setFlag(const char* name, bool on);
    /// Whether the stored key table can be played with.
    bool storedKeysValid() const;
    /// Binds the keys and sets the text scale as the settings read.
    void apply();
    void stored();

    engine::PrefStore& store_;
    engine::Input& input_;
    engine::TextScale& textScale_;
    engine::Signal<>& changed_;
};

}  // namespace game
