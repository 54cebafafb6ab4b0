#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/LevelData.h"

namespace game {

class BlackMarketData;
class ContentLoader;
class Inventory;
class PlayerData;
class PlayerDefine;
class NItemDefine;
class MainItemsDefine;
class MissionDefine;
class MissionData;
class AchievementDefine;
class AchievementData;
class SkillData;
class SkillDefine;
class VideoGiftData;
class TutorialData;
class EnemiesDefine;
class EnemyTemplates;
struct ChestsData;
/// Deletes the battle's enemy templates where their type is known (the
/// battle's content step), so the assets hold them without the battle.
struct EnemyTemplatesDeleter {
    void operator()(EnemyTemplates* templates) const;
};
namespace Common {
class ItemDefine;
}
namespace Shop {
class ShopDefine;
}
namespace Event {
class DailyGiftDefine;
class VipGiftDefine;
class GrownGiftDefine;
}  // namespace Event

/// Every data asset of the game, one object each: the persisted models with
/// their built-in (designer) values and the catalogues that are never
/// written. Owned by the running game; the data root points into it.
/// Declared here, by name only, so each model's loader and check reads the
/// catalogues it is checked against without depending on the data root;
/// created and loaded in game/root/GameAssets.cpp, which knows every model.
struct GameAssets {
    GameAssets();
    ~GameAssets();
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

    /// Fills every asset from the designer files and checks them together;
    /// throws ContentError naming the file, entry and field of bad data.
    void loadContent(const ContentLoader& loader);

    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<NItemDefine> nItemDefine;
    std::unique_ptr<MainItemsDefine> mainItemsDefine;
    std::unique_ptr<MissionDefine> missionDefine;
    std::unique_ptr<MissionData> missionData;
    std::unique_ptr<AchievementDefine> achievementDefine;
    std::unique_ptr<AchievementData> achievementData;
    std::unique_ptr<SkillDefine> skillDefine;
    std::unique_ptr<SkillData> skillData;
    std::unique_ptr<VideoGiftData> videoGiftData;
    std::unique_ptr<PlayerDefine> playerDefine;
    std::unique_ptr<Shop::ShopDefine> shopDefine;
    std::unique_ptr<Common::ItemDefine> shopItemDefine;
    std::unique_ptr<Event::DailyGiftDefine> dailyGiftDefine;
    std::unique_ptr<Event::VipGiftDefine> vipGiftDefine;
    std::unique_ptr<Event::GrownGiftDefine> grownGiftDefine;
    std::unique_ptr<EnemiesDefine> enemiesDefine;
    /// The enemy kinds' templates, created and read by the battle's content
    /// step (loadBattleContent) with the kind table; empty before it.
    std::unique_ptr<EnemyTemplates, EnemyTemplatesDeleter> enemyTemplates;
    std::unique_ptr<TutorialData> tutorialData;
    /// The chest kinds and what each can give; read only.
    std::unique_ptr<ChestsData> chestsData;
    /// The black market's offers, drawn from the item catalogue; loaded
    /// when the market opens.
    std::unique_ptr<BlackMarketData> blackMarketData;
    /// Built last: its rules read the catalogues and records above.
    std::unique_ptr<PlayerData> playerData;
    /// Level definitions by asset path ("GameData/LevelData/1-1"); read only.
    std::map<std::string, LevelData> levels;

    /// The level at `assetPath`, or nullptr when there is none.
    const LevelData* level(const std::string& assetPath) const;
};

// Each subsystem fills and checks its own assets (called by loadContent in
// this order: items, common, player, skills, rewards, battle).
void loadItemContent(GameAssets& assets, const ContentLoader& loader);
void loadCommonContent(GameAssets& assets, const ContentLoader& loader);
void loadPlayerContent(GameAssets& assets, const ContentLoader& loader);
void loadSkillContent(GameAssets& assets, const ContentLoader& loader);
void loadRewardContent(GameAssets& assets, const ContentLoader& loader);
void loadBattleContent(GameAssets& assets, const ContentLoader& loader);

}  // namespace game
