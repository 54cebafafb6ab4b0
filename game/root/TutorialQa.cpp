/*
 * Adds console commands that set a tutorial record and ask whether tutorials are done or pending.
 */
#include "game/root/TutorialQa.h"

#include "game/data/GameAssets.h"
#include "game/player/PlayerData.h"
#include "game/tutorial/TutorialData.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// "NAME" operations printing one answer about the records.
template <class Body>
void addQuery(QaRegistry& qa, const std::string& name, Body body) {
    // body runs on each call, so the answer reflects the records at that moment.
    qa.add(name, "", [body](const Args& a) {
        qa::expectArgs(a, 0);
        return qa::text(body());
    });
}

}  // namespace

void registerTutorialQa(QaRegistry& qa, GameAssets& assets) {
    TutorialData& tutorials = *assets.tutorialData;
    // Held by reference, so hasTutorial uses the player's level when the command runs, not the
    // level at registration.
    const PlayerData& player = *assets.playerData;
    qa.add("TutorialData.setTutorial", "TYPE VALUE", [&tutorials](const Args& a) {
        qa::expectArgs(a, 2);
        // The type is given by name and looked up in TutorialManager::typeNames().
        tutorials.setTutorial(qa::toEnum<TutorialManager::Type>(a[0], TutorialManager::typeNames()),
                              qa::toInt(a[1]));
        return qa::ok;
    });
    addQuery(qa, "TutorialData.doneAllTutorial", [&tutorials] { return tutorials.doneAllTutorial(); });
    addQuery(qa, "TutorialData.hasTutorial",
             [&tutorials, &player] { return tutorials.hasTutorial(player.level); });
}

}  // namespace game
