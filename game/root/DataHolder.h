#pragma once

#include <vector>

#include "game/data/GameAssets.h"
#include "game/data/MenuSelection.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace game {

class DataModel;

/// The data root: the first component of the game, holding every model and
/// catalogue. Created with the game's assets; loads the player's copies from
/// the preference store and runs the per-day rules when it is created.
class DataHolder : public DontDestroyBehaviour<DataHolder> {
  public:
    /// `developerKeys`: E adds experience and D deletes the save (developer
    /// runs only: one stray press must not wipe a save).
    DataHolder(GameAssets& assets, bool developerKeys);

    /// Every catalogue and model of the game, as the pointers below.
    const GameAssets& content;
    Inventory* inventory;
    PlayerData* playerData;
    NItemDefine* nItemDefine;
    MainItemsDefine* mainItemsDefine;
    MissionDefine* missionDefine;
    MissionData* missionData;
    AchievementDefine* achievementDefine;
    AchievementData* achievementData;
    SkillData* skillData;
    SkillDefine* skillDefine;
    VideoGiftData* videoGiftData;
    PlayerDefine* playerDefine;
    Shop::ShopDefine* shopDefine;
    Common::ItemDefine* shopItemDefine;
    Event::DailyGiftDefine* dailyGiftDefine;
    Event::VipGiftDefine* vipGiftDefine;
    Event::GrownGiftDefine* grownGiftDefine;
    EnemiesDefine* enemiesDefine;
    TutorialData* tutorialData;
    /// An interstitial paid its ruby bonus; the menu shows its notice once.
    bool willShow3Ruby = false;

    /// The choices carried from the menu into the battle and back, held by
    /// the game session.
    static MenuSelection& selection();

    /// The start-up load: every persisted model in order, the four per-day
    /// rules, then the player's stats.
    void initPref();
    /// Every model kept in the store, in the order the start-up loads them.
    static std::vector<DataModel*> storedModels(const GameAssets& assets);

  protected:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    bool developerKeys_;
};

}  // namespace game
