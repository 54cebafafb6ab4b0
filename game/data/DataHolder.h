#pragma once

#include "game/data/GameAssets.h"
#include "game/extras/DontDestroyBehaviour.h"

namespace game {

/// The data root: the first component of the game, holding every model and
/// catalogue. Created with the game's assets; loads the player's copies from
/// the preference store and runs the per-day rules when it is created.
class DataHolder : public DontDestroyBehaviour<DataHolder> {
public:
    explicit DataHolder(GameAssets& assets);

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

    // Choices carried from the menu into the battle and back. Process-wide,
    // never stored; a restart clears them (resetClassValues).
    static inline int selectedMap = 0;
    static inline int selectedlevel = 0;
    static inline int difficult = 0;
    static inline bool watchedVideoAddStat = false;
    static inline bool showUpgradeItem = false;
    static inline bool showUpgradeSkill = false;
    static void resetClassValues();

    /// The start-up load: every persisted model in order, the four per-day
    /// rules, then the player's stats.
    void initPref();

    /// Developer keys are honoured only in a developer build of the run.
    static inline bool developerKeys = false;

protected:
    void onCreate() override;
    void onUpdate(float dt) override;
};

}  // namespace game
