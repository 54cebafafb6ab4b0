/*
 * Creates the game's catalogues and models, connects those that depend on one another and fills
 * them from a ContentLoader. Construction only makes and links the objects; loadContent() then
 * hands them to the loaders for each area.
 */
#include "game/data/GameAssets.h"

#include "game/chests/ChestsData.h"
#include "game/common/ItemDefine.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnemiesDefine.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/VideoGiftData.h"
#include "game/event/VipGiftDefine.h"
#include "game/items/Inventory.h"
#include "game/items/MainItemsDefine.h"
#include "game/items/NItemDefine.h"
#include "game/market/BlackMarketData.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDefine.h"
#include "game/rewards/AchievementData.h"
#include "game/rewards/AchievementDefine.h"
#include "game/rewards/MissionData.h"
#include "game/rewards/MissionDefine.h"
#include "game/shop/ShopDefine.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillDefine.h"
#include "game/tutorial/TutorialData.h"

namespace game {

// Members are initialised in the order the class declares them, not the order of this list. Each
// object passed by reference, such as *missionDefine to MissionData, must therefore be declared
// before its user, and playerData after all six of its links. Destruction runs in reverse, so
// users go before what they refer to.
GameAssets::GameAssets()
    : inventory(std::make_unique<Inventory>()),
      nItemDefine(std::make_unique<NItemDefine>()),
      mainItemsDefine(std::make_unique<MainItemsDefine>()),
      missionDefine(std::make_unique<MissionDefine>()),
      missionData(std::make_unique<MissionData>(*missionDefine)),
      achievementDefine(std::make_unique<AchievementDefine>()),
      achievementData(std::make_unique<AchievementData>(*achievementDefine)),
      skillDefine(std::make_unique<SkillDefine>()),
      skillData(std::make_unique<SkillData>(*skillDefine)),
      videoGiftData(std::make_unique<VideoGiftData>()),
      playerDefine(std::make_unique<PlayerDefine>()),
      shopDefine(std::make_unique<Shop::ShopDefine>()),
      shopItemDefine(std::make_unique<Common::ItemDefine>(*mainItemsDefine)),
      dailyGiftDefine(std::make_unique<Event::DailyGiftDefine>()),
      vipGiftDefine(std::make_unique<Event::VipGiftDefine>()),
      grownGiftDefine(std::make_unique<Event::GrownGiftDefine>()),
      enemiesDefine(std::make_unique<EnemiesDefine>()),
      tutorialData(std::make_unique<TutorialData>()),
      chestsData(std::make_unique<ChestsData>()),
      blackMarketData(std::make_unique<BlackMarketData>(*mainItemsDefine)),
      playerData(std::make_unique<PlayerData>(PlayerData::Links{
          *playerDefine, *mainItemsDefine, *inventory, *skillData, *achievementData, *grownGiftDefine})) {}

// Defined here because deleting through unique_ptr needs the complete types, which the includes
// above supply.
GameAssets::~GameAssets() = default;

// Gives null for an unknown path, and find() keeps a lookup from adding an entry. The pointer
// refers to the stored level, so do not keep it across changes to levels.
const LevelData* GameAssets::level(const std::string& assetPath) const {
    auto it = levels.find(assetPath);
    return it == levels.end() ? nullptr : &it->second;
}

// Items come first, since the chest loader is handed mainItemsDefine. An exception from one loader
// leaves the later ones unrun.
void GameAssets::loadContent(const ContentLoader& loader) {
    loadItemContent(*this, loader);
    loadChestsData(loader, *chestsData, *mainItemsDefine);
    loadCommonContent(*this, loader);
    loadPlayerContent(*this, loader);
    loadSkillContent(*this, loader);
    loadRewardContent(*this, loader);
    loadBattleContent(*this, loader);
}

}  // namespace game
