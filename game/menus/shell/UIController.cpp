/*
 * Decides what the main menu opens on arrival and reacts to pause, Escape and the end of the
 * tutorial. onStart works through stored flags in a fixed order: the name prompt and the level map
 * can both open, then a pending upgrade screen ends the sequence early, and otherwise the rate
 * prompt, the starter-pack button and the no-ads button follow. The flags live in DataHolder and
 * are cleared once used, while the offer's end time lives in the property store, which
 * showStarterPackCor writes and showStarterPackButton reads back.
 */
#include "game/menus/shell/UIController.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/ads/AdsController.h"
#include "game/battle/GameSave.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/data/SimpleTimer.h"
#include "game/menus/levels/SelectLevel.h"
#include "game/menus/shell/RateUs.h"
#include "game/player/PlayerData.h"
#include "game/root/DataHolder.h"
#include "game/services/GameServices.h"
#include "game/services/property/PropertyManager.h"
#include "game/sound/Setting.h"
#include "game/sound/SoundManager.h"
#include "game/tutorial/TutorialData.h"

namespace game {
namespace {

using Key = Services::Property::IPropertyService::Key;

// Null when there is no PropertyManager, so callers check the result before they read or write a
// key.
Services::Property::IPropertyService* property() {
    auto* manager = PropertyManager::Instance();
    return manager ? &manager->PropertyService() : nullptr;
}

void showOnceAds() {
    gameServices().ads.ShowFullAdsOneTimeInGame();
}

}  // namespace

void UIController::show(engine::GameObject* screen) {
    if (screen) screen->setActive(true);
}

void UIController::onCreate() {
    SingletonBehaviour<UIController>::onCreate();
    if (auto* app = engine().service<engine::Application>())
        listen(app->onPause, [this](bool paused) {
            // Only the pause opens the settings; nothing here closes them on resume, so they are
            // still up when the player returns.
            if (paused) show(_settingsPopup);
        });
}

void UIController::onStart() {
    showOnceAds();
    if (DataHolder::Instance()->playerData->name.empty()) show(enterName);
    if (GameSave::current().isNextGame) showNextLevel();

    // The item screen goes first: if both upgrade flags are set, the skill flag stays set for a
    // later arrival. Either return also skips the rate prompt and the offer buttons below.
    if (DataHolder::selection().showUpgradeItem) {
        show(upgradeItem);
        DataHolder::selection().showUpgradeItem = false;
        return;
    }
    if (DataHolder::selection().showUpgradeSkill) {
        show(upgradeSkill);
        DataHolder::selection().showUpgradeSkill = false;
        return;
    }
    // A level that has a tutorial holds back the rate prompt and the bonus-ruby notice;
    // willShow3Ruby then stays set for a later call.
    if (const auto* data = DataHolder::Instance(); !data->tutorialData->hasTutorial(data->playerData->level))
        checkRate();
    showStarterPackButton();
    if (_noAdsButton) {
        auto* service = property();
        // A missing property service counts as "ads not removed", so the button shows.
        _noAdsButton->setActive(!(service && service->GetBool(Key::NoAdsBool)));
    }
    showOnceAds();
}

void UIController::showNextLevel() {
    show(selectLevel);
    auto* screen = selectLevel ? selectLevel->getComponent<SelectLevel>() : nullptr;
    if (!screen) return;
    // Map 1 level 1 gives (1 + 20 - 21) / 10 = page 0, map 1 level 11 gives page 1 and map 2 level
    // 1 gives page 2.
    screen->curLevelStack =
        levelStackOf(DataHolder::selection().selectedMap, DataHolder::selection().selectedlevel);
    screen->setActiveMap();
    // The stored level counts from 1 and this call takes it from 0, so level 1 is passed as 0.
    screen->selectLevel(DataHolder::selection().selectedlevel - 1);
    screen->setDifficul(DataHolder::selection().difficult);
}

void UIController::showStarterPackButton() {
    auto* service = property();
    if (!service || !service->HasKey(Key::EndDiscountStarterPackageWithNoAdsDateTime)) return;
    const double left =
        service->GetDateTime(Key::EndDiscountStarterPackageWithNoAdsDateTime) - engine().clock().now();
    // The offer lasts one day from when it was shown: an end further ahead
    // comes from a clock set back or a damaged store, and is dropped with
    // the offer rather than counted down.
    if (left <= 0 || left > starterPackSeconds + 60) {
        // Only an end too far ahead is logged: with 86400 + 60 as the limit, 86430 s left is
        // accepted and 86500 s is dropped. An offer that simply ran out is removed silently.
        if (left > 0) engine::Log::error("starter pack: stored end more than a day ahead; offer dropped");
        service->DeleteKey(Key::EndDiscountStarterPackageWithNoAdsDateTime);
        return;
    }
    if (!_starterPackageButton) return;
    _starterPackageButton->setActive(true);
    if (auto* timer = _starterPackageButton->getComponent<SimpleTimer>())
        timer->SetStartTimeSeconds(static_cast<int>(std::floor(left)));
}

void UIController::checkRate() {
    if (DataHolder::Instance()->playerData->canShowRate())
        if (auto* rate = RateUs::Instance()) rate->onShow();
    if (DataHolder::Instance()->willShow3Ruby) {
        show(bonus3Ruby);
        DataHolder::Instance()->willShow3Ruby = false;
    }
}

void UIController::showStarterPack() {
    show(starterPack);
}

void UIController::showStarterPackAfterTut() {
    startRoutine(showStarterPackCor());
}

engine::Routine UIController::showStarterPackCor() {
    // A null upgradePop counts as closed, so the offer doesn't wait for a screen that isn't there.
    co_await waitUntil([this] { return !upgradePop || !upgradePop->activeInHierarchy(); });
    co_await nextFrame();
    // The end must be stored before showStarterPackButton runs, because that reads the key back to
    // start the timer and returns early without it.
    if (auto* service = property())
        service->Set(Key::EndDiscountStarterPackageWithNoAdsDateTime,
                     engine().clock().now().addSeconds(starterPackSeconds));
    show(starterPack);
    showStarterPackButton();
}

void UIController::onNoAdsGranted() {
    for (auto* object : {_starterPackageButton, starterPack, _noAdsButton})
        if (object) object->setActive(false);
}

void UIController::onExtendClickFromPrePlay() {
    show(accessories);
}

// The panels are taken by value so that the routine owns its list across the waits; a reference
// could dangle by the time they are shown. The accessories screen must already be open when this
// starts, or the first wait is over at once.
engine::Routine UIController::waitToCloseAccessoriCor(std::vector<engine::GameObject*> activePanelAfters) {
    co_await waitUntil([this] { return !accessories || !accessories->activeInHierarchy(); });
    co_await waitSeconds(0.2);
    for (auto* panel : activePanelAfters) show(panel);
}

void UIController::onUpdate(float) {
    auto* input = engine().service<engine::Input>();
    // Not while a key is being bound to a battle action: Escape is one.
    if (input && input->keyPressed("Escape") && !input->keysTaken()) show(quitGame);
}

}  // namespace game
