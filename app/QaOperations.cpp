/*
 * Gathers the operations of the game's areas into one registry by handing it to each area's
 * register function in turn. Some of these functions also receive the assets, or models taken out
 * of them, while the rest get the registry alone.
 */
#include "app/GameRun.h"
#include "game/ads/AdsQa.h"
#include "game/data/GameAssets.h"
#include "game/menus/chests/ChestsQa.h"
#include "game/menus/gifts/GiftsQa.h"
#include "game/menus/inventory/ItemQa.h"
#include "game/menus/inventory/ItemScreensQa.h"
#include "game/menus/levels/LevelsQa.h"
#include "game/menus/market/MarketQa.h"
#include "game/menus/missions/RewardQa.h"
#include "game/menus/shell/ShellQa.h"
#include "game/menus/shop/ShopQa.h"
#include "game/menus/skills/SkillQa.h"
#include "game/menus/skills/SkillTreeQa.h"
#include "game/menus/tutorial/MenuTutorialQa.h"
#include "game/player/PlayerQa.h"
#include "game/root/DataQa.h"
#include "game/root/TutorialQa.h"

namespace app {

void registerQaOperations(game::QaRegistry& qa, game::GameAssets& assets) {
    game::registerDataQa(qa);
    // Both pointers are dereferenced here, so the assets must already hold the player's data and
    // definition when the operations are registered.
    game::registerPlayerQa(qa, *assets.playerData, *assets.playerDefine);
    game::registerItemQa(qa, assets);
    game::registerSkillQa(qa, assets);
    game::registerRewardQa(qa, assets);
    game::registerTutorialQa(qa, assets);
    game::registerAdsQa(qa);
    game::registerShellQa(qa);
    game::registerLevelsQa(qa);
    game::registerItemScreensQa(qa);
    game::registerSkillTreeQa(qa);
    game::registerChestsQa(qa);
    game::registerMarketQa(qa);
    game::registerGiftsQa(qa);
    game::registerShopQa(qa);
    game::registerMenuTutorialQa(qa);
}

}  // namespace app
