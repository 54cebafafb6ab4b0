/*
 * Holds a fixed list of gameplay tips and writes one of them, picked at random, into a text when
 * the component is created. onCreate finds the text, draws an index and passes it to tipText,
 * which adds the prefix. Nothing here draws a second tip later.
 */
#include "game/menus/shell/TipController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/data/Runtime.h"

namespace game {

// The size is part of the type, so a new tip needs 17 raised here and in the header. Neighbouring
// strings with no comma between them form a single tip.
const std::array<std::string, 17> TipController::tips = {
    "Collect all requrie material to carft powerful item.",
    "Upgrade your eqiupment to increa your power!",
    "You can buy everything with very good price in black market.",
    "Black market will refresh each 60 minutes.",
    "You can get daily gift in event menu every new day.",
    "Chose your best skill way to build your character.",
    "<color=red>Legendary</color> > <color=yellow>Imortal</color> > <color=magenta>Mythical</color> > "
    "<color=blue>Rare</color> > <color=green>UnCommon</color> > <color=white>Common</color> item.",
    "If you have passed a level. You can use skip to quick pass this level again",
    "Stamina is availabe to buy in shop with ruby",
    "Complete all daily mission to get free ruby",
    "Get more gifts from video reward",
    "Material and scroll will drop during you clear a level",
    "Open treasure to take a chance to win many value item",
    "If you continue play a level when your material inventory is full. The item pick up when kill monster "
    "when do not go in your inventory.",
    "Hold or hit reapeatedly the attack button to active extra combo",
    "You should kill the ranger monster first.",
    "You can hit the attack button after jump to destroy fly monster.",
};

// An index of 17 or more makes at() throw std::out_of_range.
std::string TipController::tipText(size_t index) {
    return "Tip: " + tips.at(index);
}

void TipController::onCreate() {
    // A label given to the constructor wins; with no Text at all, nothing is written.
    if (!tipLabel) tipLabel = gameObject().getComponent<engine::Text>();
    const int index = GameRandom::get().range(0, static_cast<int>(tips.size()));
    if (tipLabel) tipLabel->text = tipText(static_cast<size_t>(index));
}

}  // namespace game
