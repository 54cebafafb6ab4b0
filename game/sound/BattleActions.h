#pragma once

#include <array>
#include <string_view>

namespace game {

/// The battle's actions and the keys that fire them by default: the one
/// action table. The keyboard key and the gamepad button of each action can
/// be changed by the player (ComfortSettings); the left stick's directions
/// stay bound to walking.
namespace BattleActions {

struct Action {
    const char* name;     // the action as the input table names it ("Attack")
    const char* caption;  // what the keys panel calls it
    const char* key;      // the keyboard key by default
    const char* pad;      // the gamepad button by default
    /// The left stick's direction that also fires it, whatever its button
    /// (null where there is none). The stick is not offered for rebinding:
    /// it is the pad's way to walk, so a player who moves the walking
    /// buttons elsewhere still walks with it, and no other action can be
    /// fired by leaning on the stick.
    const char* stick;
};

inline constexpr const char* pause = "Pause";
inline constexpr const char* moveLeft = "MoveLeft";
inline constexpr const char* moveRight = "MoveRight";
inline constexpr const char* jump = "Jump";
inline constexpr const char* attack = "Attack";
/// The skill buttons in the order of the battle's cooldown buttons:
/// "TORNADO", "FAST-PUNCH", the third skill, "SUMMON" and AURA.
inline constexpr std::array<const char*, 5> skills{"Skill1", "Skill2", "Skill3", "Dragon", "Aura"};

inline constexpr std::array<Action, 10> table{{
    {pause, "Pause", "Escape", "GamepadStart", nullptr},
    {moveLeft, "Move left", "Left", "GamepadDpleft", "GamepadStickLeft"},
    {moveRight, "Move right", "Right", "GamepadDpright", "GamepadStickRight"},
    {jump, "Jump", "Up", "GamepadA", nullptr},
    {attack, "Attack", "Space", "GamepadX", nullptr},
    {skills[0], "Tornado", "V", "GamepadY", nullptr},
    {skills[1], "Fast punch", "B", "GamepadLeftshoulder", nullptr},
    {skills[2], "Orb", "N", "GamepadRightshoulder", nullptr},
    {skills[3], "Dragon", "M", "GamepadBack", nullptr},
    {skills[4], "Aura", "C", "GamepadB", nullptr},
}};

/// The row of `name` in the table, or null for a name it does not hold.
inline const Action* find(std::string_view name) {
    for (const Action& action : table)
        if (name == action.name) return &action;
    return nullptr;
}

/// A gamepad button an action can be given: its name as the window sends
/// it and what the keys panel shows for it.
struct PadButton {
    const char* name;
    const char* caption;
};

/// Every button a gamepad sends, by the window's names.
inline constexpr std::array<PadButton, 21> padButtons{{
    {"GamepadA", "A"},
    {"GamepadB", "B"},
    {"GamepadX", "X"},
    {"GamepadY", "Y"},
    {"GamepadBack", "Back"},
    {"GamepadGuide", "Guide"},
    {"GamepadStart", "Start"},
    {"GamepadLeftstick", "L stick"},
    {"GamepadRightstick", "R stick"},
    {"GamepadLeftshoulder", "L shoulder"},
    {"GamepadRightshoulder", "R shoulder"},
    {"GamepadDpup", "Cross up"},
    {"GamepadDpdown", "Cross down"},
    {"GamepadDpleft", "Cross left"},
    {"GamepadDpright", "Cross right"},
    {"GamepadMisc1", "Misc"},
    {"GamepadPaddle1", "Paddle 1"},
    {"GamepadPaddle2", "Paddle 2"},
    {"GamepadPaddle3", "Paddle 3"},
    {"GamepadPaddle4", "Paddle 4"},
    {"GamepadTouchpad", "Touchpad"},
}};

/// Whether `name` comes from a gamepad (a button or a stick direction)
/// rather than the keyboard.
inline bool isGamepad(std::string_view name) {
    return name.starts_with("Gamepad");
}

/// The button named `name`, or null for a name no gamepad button has (a
/// keyboard key, a stick direction).
inline const PadButton* findPad(std::string_view name) {
    for (const PadButton& button : padButtons)
        if (name == button.name) return &button;
    return nullptr;
}

}  // namespace BattleActions
}  // namespace game
