#include "game/menus/shell/ShellQa.h"

#include "game/data/GameError.h"
#include "game/menus/counters/CountDownEnergy.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

void registerShellQa(QaRegistry& qa) {
    // Prints the energy after the check, so a script sees the gain.
    qa.add("CountDownEnergy.checkEnergy", "", [](const QaRegistry::Args& a) {
        qa::expectArgs(a, 0);
        auto* regenerator = CountDownEnergy::find();
        if (!regenerator) throw GameError("NO_MENU");
        regenerator->checkEnergy();
        return qa::text(DataHolder::Instance()->playerData->energy);
    });
}

}  // namespace game
