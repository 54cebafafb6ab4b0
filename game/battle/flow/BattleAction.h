#pragma once

#include <optional>
#include <string_view>

namespace game {

class GameManager;

/// The battle's input operations, as the on-screen buttons, the keys and
/// the bot call them. A bot's actions are recorded by these names so that
/// its battle can be played again without the bot.
enum class BattleAction {
    MoveLeft,
    MoveRight,
    Idle,
    Jump,
    JumpUp,
    AttackDown,
    AttackUp,
    SkillSingle,
    SkillUpgrade,
    SkillStarOrb,
    CallPetSupport,
    Aura,
};

/// The action's name in a recording ("moveLeft").
std::string_view battleActionName(BattleAction action);
/// The action of that name; nothing for a name no action has.
std::optional<BattleAction> battleActionNamed(std::string_view name);
/// Calls the battle's operation for `action`.
void perform(GameManager& battle, BattleAction action);

}  // namespace game
