/*
 * Puts a generated guest name into the entry field on creation and, on confirmation, saves the
 * typed text or that same generated name before hiding the entry.
 */
#include "game/menus/shell/EnterYourName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/InputField.h"
#include "game/data/Runtime.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"

namespace game {

std::string EnterYourName::generateName() {
    std::string name = "Guest";
    for (int i = 0; i < 5; ++i) name += static_cast<char>('0' + GameRandom::get().range(0, 9));
    return name;
}

void EnterYourName::onCreate() {
    generatedName = generateName();
    if (inputField) inputField->setDefaultText(generatedName);
}

void EnterYourName::onOK() {
    // Without a field the typed name counts as empty, so the generated one is stored.
    const std::string typed = inputField ? inputField->text() : "";
    DataHolder::Instance()->playerData->setName(typed.empty() ? generatedName : typed);
    gameObject().setActive(false);
}

}  // namespace game
