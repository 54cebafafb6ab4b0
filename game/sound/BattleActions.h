#pragma once

#include <array>
#include <string_view>

namespace game {

/// The battle's actions and the keys that fire them by default: the one
/// action table. The keyboard key of each action can be changed by the
/// player (ComfortSettings); the pad's buttons stay as they are.
namespace BattleActions {

struct Action {
    const char* name;                 // the action as the input table names it ("Attack")
    const char* caption;              // what the keys panel calls it
    const char* key;                  // the keyboard key by default
    std::array<const char*, 2> pads;  // the gamepad's buttons (null where there is one)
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
    {pause, "Pause", "Escape", {"GamepadStart", nullptr}},
    {moveLeft, "Move left", "Left", {"GamepadDpleft", "GamepadStickLeft"}},
    {moveRight, "Move right", "Right", {"GamepadDpright", "GamepadStickRight"}},
    {jump, "Jump", "Up", {"GamepadA", nullptr}},
    {attack, "Attack", "Space", {"GamepadX", nullptr}},
    {skills[0], "Tornado", "V", {"GamepadY", nullptr}},
    {skills[1], "Fast punch", "B", {"GamepadLeftshoulder", nullptr}},
    {skills[2], "Orb", "N", {"GamepadRightshoulder", nullptr}},
    {skills[3], "Dragon", "M", {"GamepadBack", nullptr}},
    {skills[4], "Aura", "C", {"GamepadB", nullptr}},
}};

/// The row of `name` in the table, or null for a name it does not hold.
inline const Action* find(std::string_view name) {
    for (const Action& action : table)
        if (name == action.name) return &action;
    return nullptr;
}

}  // namespace BattleActions
}  // namespace game
