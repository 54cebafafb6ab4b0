#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class OutOfSlotItem;
class SelectLevel;

/// The main menu's controller, one per menu scene: decides what the player
/// sees on arrival, opens the quit prompt on the back key and the settings
/// when the application is paused, and holds the out-of-slot popup the
/// other screens use. The scene sets every reference before the first
/// frame; a screen that has not been built yet is null and is skipped.
class UIController : public SingletonBehaviour<UIController> {
  public:
    engine::GameObject* eventPop = nullptr;
    engine::GameObject* starterPack = nullptr;
    engine::GameObject* upgradePop = nullptr;
    engine::GameObject* selectLevel = nullptr;  // carries the SelectLevel screen
    OutOfSlotItem* outSlotItem = nullptr;
    engine::GameObject* accessories = nullptr;
    engine::GameObject* prePlay = nullptr;
    engine::GameObject* enterName = nullptr;
    engine::GameObject* bonus3Ruby = nullptr;
    engine::GameObject* quitGame = nullptr;
    engine::GameObject* upgradeItem = nullptr;
    engine::GameObject* upgradeSkill = nullptr;
    engine::GameObject* _starterPackageButton = nullptr;  // carries a SimpleTimer
    engine::GameObject* _noAdsButton = nullptr;
    engine::GameObject* _settingsPopup = nullptr;

    /// How long the starter-pack offer lasts once shown.
    static constexpr double starterPackSeconds = 24 * 3600.0;

    /// The level-map page that holds stored (map, level), 1-based both:
    /// ten levels a page, two pages a map.
    static int levelStackOf(int map, int level) { return (level + map * 20 - 21) / 10; }

    /// Opens the rate prompt when the play count calls for it, and the
    /// bonus-ruby notice once after an interstitial paid it.
    void checkRate();
    void showStarterPack();
    /// Starts showStarterPackCor (the menu tutorial calls it when it ends).
    void showStarterPackAfterTut();
    /// After the upgrade popup closes: the one-day starter-pack offer starts
    /// now and its popup and button show.
    engine::Routine showStarterPackCor();
    /// A pack that removes ads was obtained (the shop's economy set the
    /// no-ads flag and ended the offer): the offer and the no-ads button go.
    void onNoAdsGranted();
    void onExtendClickFromPrePlay();
    /// Once the accessories screen has closed (and 0.2 s more), shows `panels`.
    engine::Routine waitToCloseAccessoriCor(std::vector<engine::GameObject*> activePanelAfters);

  protected:
    void onCreate() override;
    /// The arrival decisions, once the whole scene is built.
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    void showNextLevel();
    void showStarterPackButton();
    static void show(engine::GameObject* screen);
};

}  // namespace game
