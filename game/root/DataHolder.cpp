#include "game/root/DataHolder.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/data/DatePassHelper.h"
#include "game/data/EnemiesDefine.h"
#include "game/data/Prefs.h"
#include "game/data/SessionValue.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/VideoGiftData.h"
#include "game/event/VipGiftDefine.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/MissionData.h"
#include "game/shop/ShopDefine.h"
#include "game/skills/SkillData.h"
#include "game/tutorial/TutorialData.h"

namespace game {

DataHolder::DataHolder(GameAssets& a, bool developerKeys)
    : content(a),
      inventory(a.inventory.get()),
      playerData(a.playerData.get()),
      nItemDefine(a.nItemDefine.get()),
      mainItemsDefine(a.mainItemsDefine.get()),
      missionDefine(a.missionDefine.get()),
      missionData(a.missionData.get()),
      achievementDefine(a.achievementDefine.get()),
      achievementData(a.achievementData.get()),
      skillData(a.skillData.get()),
      skillDefine(a.skillDefine.get()),
      videoGiftData(a.videoGiftData.get()),
      playerDefine(a.playerDefine.get()),
      shopDefine(a.shopDefine.get()),
      shopItemDefine(a.shopItemDefine.get()),
      dailyGiftDefine(a.dailyGiftDefine.get()),
      vipGiftDefine(a.vipGiftDefine.get()),
      grownGiftDefine(a.grownGiftDefine.get()),
      enemiesDefine(a.enemiesDefine.get()),
      tutorialData(a.tutorialData.get()),
      developerKeys_(developerKeys) {}

MenuSelection& DataHolder::selection() {
    return SessionValue<MenuSelection>::get();
}

void DataHolder::onCreate() {
    DontDestroyBehaviour<DataHolder>::onCreate();
    // A duplicate root refers to the same models, so reloading them is
    // harmless and the per-day rules change nothing on the same day.
    initPref();
}

std::vector<DataModel*> DataHolder::storedModels(const GameAssets& a) {
    return {a.playerData.get(),      a.inventory.get(),     a.skillData.get(),       a.videoGiftData.get(),
            a.missionData.get(),     a.tutorialData.get(),  a.achievementData.get(), a.shopDefine.get(),
            a.dailyGiftDefine.get(), a.vipGiftDefine.get(), a.grownGiftDefine.get(), a.playerDefine.get(),
            a.enemiesDefine.get()};
}

void DataHolder::initPref() {
    engine::Log::info("===============initPref");
    for (DataModel* model : storedModels(content)) model->loadFromPref(content);

    using F = DatePassHelper::DateFormat;
    // The day rules run on a later day only: a clock set back reopens no
    // claimed video step, daily mission, VIP tier or calendar day.
    DatePassHelper::processIfLaterDay("VIDEOGIFT", F::ddMMyyyy, [this] {
        videoGiftData->initFirstTime();
        videoGiftData->save();
    });
    DatePassHelper::processIfLaterDay("MISSIONDAILY", F::ddMMyyyy, [this] {
        missionData->initFirstTime();
        missionData->save();
    });
    DatePassHelper::processIfLaterDay("STACKGIFT", F::ddMMyyyy,
                                      [this] { playerData->refreshIapStackGift(); });
    DatePassHelper::processIfLaterDay("DAILYGIFT", F::ddMMyyyy, [this] { playerData->unlockNextGiftDay(); });
    skillData->refreshConditions(playerData->level);
    playerData->reCalStat();
}

void DataHolder::onUpdate(float) {
    // Developer keys. On a keyboard device D is an ordinary key, so they
    // only work in a developer run: one stray press must not wipe a save.
    if (!developerKeys_) return;
    const auto* input = engine().service<engine::Input>();
    if (!input) return;
    if (input->keyPressed("E")) playerData->addExp(10000);
    if (input->keyPressed("D")) Prefs::store().deleteAll();
}

}  // namespace game
