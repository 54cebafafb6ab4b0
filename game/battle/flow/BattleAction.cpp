/*
 * Maps the battle's input operations to their recording names and to the GameManager methods that
 * carry them out. One constant table serves both directions: a lookup by action indexes it
 * directly, a lookup by name walks it until a row matches.
 */
#include "game/battle/flow/BattleAction.h"

#include <array>

#include "game/battle/flow/GameManager.h"

namespace game {
namespace {

struct ActionEntry {
    BattleAction action;
    std::string_view name;
    void (GameManager::*operation)();
};

// The rows stand in the order of the enumerators, because entry() uses the enumerator's value as
// the index: MoveLeft is row 0, Aura row 11. A new action needs its row at the same place.
constexpr std::array<ActionEntry, 12> actions{{
    {BattleAction::MoveLeft, "moveLeft", &GameManager::moveLeft},
    {BattleAction::MoveRight, "moveRight", &GameManager::moveRight},
    {BattleAction::Idle, "idle", &GameManager::idle},
    {BattleAction::Jump, "jump", &GameManager::jump},
    {BattleAction::JumpUp, "jumpUp", &GameManager::jumpUp},
    {BattleAction::AttackDown, "attackDown", &GameManager::attackDown},
    {BattleAction::AttackUp, "attackUp", &GameManager::attackUp},
    {BattleAction::SkillSingle, "skillSingle", &GameManager::skillSingle},
    {BattleAction::SkillUpgrade, "skillUpgrade", &GameManager::skillUpgrade},
    {BattleAction::SkillStarOrb, "skillStarOrb", &GameManager::skillStarOrb},
    {BattleAction::CallPetSupport, "callPetSupport", &GameManager::callPetSupport},
    {BattleAction::Aura, "aura", &GameManager::aura},
}};

const ActionEntry& entry(BattleAction action) {
    return actions[static_cast<size_t>(action)];
}

}  // namespace

std::string_view battleActionName(BattleAction action) {
    return entry(action).name;
}

std::optional<BattleAction> battleActionNamed(std::string_view name) {
    for (const auto& e : actions)
        if (e.name == name) return e.action;
    // An unknown name, as in a damaged recording, gives an empty result.
    return std::nullopt;
}

void perform(GameManager& battle, BattleAction action) {
    (battle.*entry(action).operation)();
}

}  // namespace game
