#pragma once

#include <filesystem>

#include "engine/core/Signal.h"
#include "game/battle/GameConfig.h"
#include "game/battle/GameSave.h"
#include "game/battle/hero/HeroFlags.h"
#include "game/battle/tutorial/MoveControlState.h"
#include "game/data/MenuSelection.h"
#include "game/economy/ChestOpening.h"
#include "game/economy/Economy.h"
#include "game/economy/GiftClaims.h"
#include "game/economy/InventoryTrade.h"
#include "game/economy/ItemUpgrade.h"
#include "game/economy/MarketPurchase.h"
#include "game/economy/ShopObtain.h"
#include "game/economy/SkillUpgrade.h"
#include "game/menus/inventory/InventoryManager.h"
#include "game/player/CounterEvents.h"
#include "game/player/HighScore.h"
#include "game/services/GameServices.h"
#include "game/sound/ComfortSettings.h"
#include "game/sound/VolumeSettings.h"
#include "game/tutorial/TutorialManager.h"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

namespace game {

class DataHolder;
class GameAssets;
class PropertyManager;
struct BattleContext;
struct ChestsContext;
struct MarketContext;
struct GiftScreenContext;
struct ItemScreensContext;
struct LevelMapContext;
struct ResultContext;
struct ShopContext;
struct TutorialContext;

/// One run of the game, from start-up to quitting: it owns every value the
/// game shares between its scenes and classes (the running battle, the
/// battle constants, the menu's selection and one-shot requests, the change
/// events, the level records) and holds the services the game calls. It
/// creates the data root, which loads every model, when it is built.
///
/// Exactly one session is current at a time. Destroying it and building a
/// new one is a restart: every shared value starts over, nothing is reset
/// by hand. The class-wide names the game uses (GameSave::current(),
/// DataHolder::selection(), CounterFather::events() ...) are thin
/// accessors onto the values the current session installs (SessionValue).
class GameSession {
  public:
    /// Makes this the current session and installs the store and the engine
    /// for the models; creates the data root (which loads every model) and
    /// the property manager, then the persistent objects behind the
    /// services: the ads and analytics (their event log in `dataDir`) and
    /// the level-up overlay. The engine must provide the Application
    /// service; without it start-up stops with std::runtime_error.
    /// `developerKeys`: E adds experience, D deletes the save.
    GameSession(engine::Engine& engine, engine::PrefStore& store, GameAssets& assets,
                const std::filesystem::path& dataDir, bool developerKeys);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The current session. Calling it with none is a programming error and
    /// aborts with a message.
    static GameSession& current();
    static bool active();

    GameServices& services() { return services_; }
    engine::Engine& engine() { return engine_; }
    /// The data root: every model and catalogue of this run.
    DataHolder& data() { return dataRoot_; }
    GameAssets& assets() { return assets_; }
    /// Pays what battles, skips and rewards give into the player's record.
    Economy& economy() { return economy_; }
    /// Pays the gifts, missions and achievements the player claims.
    GiftClaims& giftClaims() { return giftClaims_; }
    /// Sells items and buys inventory slots.
    InventoryTrade& inventoryTrade() { return inventoryTrade_; }
    /// Upgrades owned equipment.
    ItemUpgrade& itemUpgrade() { return itemUpgrade_; }
    /// Buys skill levels.
    SkillUpgrade& skillUpgrade() { return skillUpgrade_; }

    /// A developer run (--dev): the developer keys and the battle's info panel.
    bool developerRun() const { return developerRun_; }

    /// What a battle of this session is built with.
    BattleContext battleContext();
    /// What a result screen of this session is built with.
    ResultContext resultContext();
    /// What the level map and its pre-play sheet are built with.
    LevelMapContext levelMapContext();
    /// What the chest screen is built with.
    ChestsContext chestsContext();
    /// What the black market screen is built with.
    MarketContext marketContext();
    /// What the gift and mission screens and their dots are built with.
    GiftScreenContext giftScreenContext();
    /// What the inventory, upgrade and crafting screens are built with.
    ItemScreensContext itemScreensContext();
    /// What the shop, the starter-pack offer and the battle's shop are built with.
    ShopContext shopContext();
    /// Pays the shop's offers once obtained, and the stamina bought with rubies.
    ShopObtain& shopObtain() { return shopObtain_; }
    /// What the menu tutorial is built with.
    TutorialContext tutorialContext();

    GameSave battle;
    GameConfig config;
    MenuSelection selection;
    CounterEvents counters;
    HeroFlags heroFlags;
    MoveControlState moveControls;
    HighScore highScores;
    InventoryRefresh inventoryRefresh;
    /// Raised when a volume setting changes.
    engine::Signal<> volumeChange;
    /// The player's volumes; every change raises volumeChange.
    VolumeSettings volumes;
    /// Raised when a comfort setting or a battle key changes.
    engine::Signal<> comfortChange;
    /// The player's comfort settings and battle keys, bound into the
    /// engine's input table; every change raises comfortChange.
    ComfortSettings comfort;
    /// The menu tutorial is running: skill upgrades are free of checks.
    TutorialFlag tutorial;

  private:
    DataHolder& createDataRoot(engine::PrefStore& store, GameAssets& assets, bool developerKeys);
    Economy createEconomy();
    GiftBooks giftBooks();
    /// Pays an offer the store delivered; an id the catalogue lacks is logged.
    void payStoreDelivery(const std::string& productId);
    static GameServices connectServices(engine::Engine& engine, const std::filesystem::path& dataDir);

    engine::Engine& engine_;
    GameAssets& assets_;
    /// Set when the data root is created, with it.
    PropertyManager* propertyManager_ = nullptr;
    /// Created first: every model is loaded before any service or screen.
    DataHolder& dataRoot_;
    Economy economy_;
    /// Open chests and buy market offers; they pay like the economy does.
    ChestOpening chestOpening_;
    MarketPurchase marketPurchase_;
    InventoryTrade inventoryTrade_;
    ItemUpgrade itemUpgrade_;
    SkillUpgrade skillUpgrade_;
    GiftClaims giftClaims_;
    GameServices services_;
    ShopObtain shopObtain_;
    /// The store's deliveries, paid by shopObtain_ while the session lives.
    engine::Connection storeDeliveries_;
    const bool developerRun_;
};

}  // namespace game
