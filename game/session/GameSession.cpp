/*
 * Builds the shared state of one run and wires it together. The constructor makes the member
 * values, createDataRoot publishes them and loads the models, the economy classes are built on
 * those models, and connectServices adds ads, analytics, the level-up popup and the store. A paid
 * offer travels from offerObtained through payStoreDelivery to shopObtain_. uninstallSession takes
 * the published pointers back, on destruction and when start-up fails.
 */
#include "game/session/GameSession.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextScale.h"
#include "game/ads/AdsSetup.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/result/GameResult.h"
#include "game/chests/ChestsData.h"
#include "game/data/GameError.h"
#include "game/data/Prefs.h"
#include "game/data/Runtime.h"
#include "game/market/BlackMarketData.h"
#include "game/menus/chests/ChestManager.h"
#include "game/menus/gifts/GiftScreenContext.h"
#include "game/menus/inventory/ItemScreens.h"
#include "game/menus/levels/LevelMapScreen.h"
#include "game/menus/market/BlackMarket.h"
#include "game/menus/shell/LevelUpPopup.h"
#include "game/menus/shell/ShellPopups.h"
#include "game/menus/shop/ShopContext.h"
#include "game/menus/tutorial/TutorialContext.h"
#include "game/root/DataHolder.h"
#include "game/services/property/PropertyManager.h"
#include "game/services/purchase/LocalStoreService.h"

namespace game {
namespace {

// Points at the running session without owning it: createDataRoot sets it, uninstallSession clears
// it, and null means that none is running.
GameSession* currentSession = nullptr;

/// Popups of the session that show over every scene, above the scenes'
/// own canvases and below the full-screen ads.
constexpr int overlaySortingLayer = 900;

LevelUpPopup& createLevelUpOverlay(engine::Scene& persistent) {
    auto& overlay = persistent.createObject("Overlay");
    overlay.addComponent<engine::Canvas>().setSorting(overlaySortingLayer, 0);
    overlay.addComponent<engine::RectTransform>().stretch();
    return buildLevelUpPopup(overlay);
}

/// An engine service the session cannot run without: the input table the
/// battle keys are bound into, the text scale of the player's text size.
template <class Service>
Service& required(engine::Engine& engine, const char* name) {
    auto* service = engine.service<Service>();
    // Reached while comfort is being initialised, before createDataRoot adds anything to the
    // persistent scene. For engine::Input the message reads "start-up: the engine has no Input
    // service".
    if (!service) throw std::runtime_error(std::string("start-up: the engine has no ") + name + " service");
    return *service;
}

/// Installs the values the class-wide names reach, or clears them with null.
void installSharedValues(GameSession* session) {
    // These members are all declared above dataRoot_, so they are constructed by the time
    // createDataRoot installs their addresses. A value declared below it would be reachable before
    // its own constructor had run.
    SessionValue<GameSave>::install(session ? &session->battle : nullptr);
    SessionValue<GameConfig>::install(session ? &session->config : nullptr);
    SessionValue<MenuSelection>::install(session ? &session->selection : nullptr);
    SessionValue<CounterEvents>::install(session ? &session->counters : nullptr);
    SessionValue<HeroFlags>::install(session ? &session->heroFlags : nullptr);
    SessionValue<MoveControlState>::install(session ? &session->moveControls : nullptr);
    SessionValue<HighScore>::install(session ? &session->highScores : nullptr);
    SessionValue<InventoryRefresh>::install(session ? &session->inventoryRefresh : nullptr);
    SessionValue<TutorialFlag>::install(session ? &session->tutorial : nullptr);
    SessionValue<VolumeSettings>::install(session ? &session->volumes : nullptr);
    SessionValue<ComfortSettings>::install(session ? &session->comfort : nullptr);
}

// Touches the installed pointers and no session member, so the constructor's handler can call it
// after the members are gone.
void uninstallSession() {
    SessionValue<GameServices>::install(nullptr);
    installSharedValues(nullptr);
    Runtime::install(nullptr);
    Prefs::install(nullptr);
    currentSession = nullptr;
}

}  // namespace

// Members are initialised in the order the header declares them, and the initialisers depend on
// it. createDataRoot uses engine_ and sets propertyManager_, so both stand above dataRoot_;
// further down, the null default of propertyManager_ would overwrite the pointer that
// shopObtain_'s initialiser dereferences.
GameSession::GameSession(engine::Engine& engine, engine::PrefStore& store, GameAssets& assets,
                         const std::filesystem::path& dataDir, bool developerKeys) try
    : volumes(store, volumeChange),
      comfort(store, required<engine::Input>(engine, "Input"),
              required<engine::TextScale>(engine, "TextScale"), comfortChange),
      engine_(engine),
      assets_(assets),
      dataRoot_(createDataRoot(store, assets, developerKeys)),
      economy_(createEconomy()),
      chestOpening_(*dataRoot_.playerData, *dataRoot_.inventory, *assets.chestsData, *assets.mainItemsDefine),
      marketPurchase_(*dataRoot_.playerData, *dataRoot_.inventory, *assets.blackMarketData,
                      *assets.mainItemsDefine),
      inventoryTrade_(*dataRoot_.playerData, *dataRoot_.inventory, *assets.mainItemsDefine),
      itemUpgrade_(*dataRoot_.playerData, *dataRoot_.inventory, *assets.mainItemsDefine, *assets.nItemDefine,
                   *dataRoot_.missionData, *dataRoot_.achievementData),
      skillUpgrade_(*dataRoot_.playerData, *dataRoot_.skillData, *dataRoot_.missionData),
      giftClaims_(giftBooks()),
      services_(connectServices(engine, dataDir)),
      shopObtain_(*dataRoot_.playerData, *dataRoot_.inventory, *dataRoot_.mainItemsDefine,
                  *dataRoot_.shopDefine, *dataRoot_.missionData, propertyManager_->PropertyService(), store),
      developerRun_(developerKeys) {
    // Installed apart from the other shared values because services_ is built after the models
    // have loaded; code that runs during loading cannot count on it.
    SessionValue<GameServices>::install(&services_);
    // The handler reaches shopObtain_ through `this`. storeDeliveries_ is declared after
    // shopObtain_ and so is destroyed before it.
    storeDeliveries_ = services_.purchases.offerObtained.add(
        [this](const std::string& productId) { payStoreDelivery(productId); });
} catch (...) {
    // The language rethrows the exception at the end of a constructor's handler, so the caller
    // still sees the cause.
    uninstallSession();  // a start-up that failed leaves no session behind
}

DataHolder& GameSession::createDataRoot(engine::PrefStore& store, GameAssets& assets, bool developerKeys) {
    // Current before anything loads: the models raise the session's events.
    if (currentSession) {
        // A throw here would reach the constructor's handler, whose uninstallSession call would
        // clear the values of the session already running.
        std::fputs("a game session is already running\n", stderr);
        std::abort();
    }
    currentSession = this;
    installSharedValues(this);
    // The preference store and the engine must be installed before DataHolder is added, because
    // adding it loads the models that use them.
    Prefs::install(&store);
    Runtime::install(&engine_);
    auto& persistent = engine_.scenes().persistentScene();
    auto& root = persistent.createObject("DataHolder").addComponent<DataHolder>(assets, developerKeys);
    propertyManager_ = &persistent.createObject("PropertyManager").addComponent<PropertyManager>();
    return root;
}

Economy GameSession::createEconomy() {
    return Economy(*dataRoot_.playerData, *dataRoot_.inventory, *dataRoot_.mainItemsDefine,
                   *dataRoot_.missionData, *dataRoot_.achievementData, highScores);
}

GiftBooks GameSession::giftBooks() {
    auto& d = dataRoot_;
    return {*d.playerData,      *d.inventory,     *d.mainItemsDefine, *d.videoGiftData,
            *d.missionData,     *d.missionDefine, *d.achievementData, *d.achievementDefine,
            *d.dailyGiftDefine, *d.vipGiftDefine, *d.grownGiftDefine};
}

BattleContext GameSession::battleContext() {
    return {battle,
            config,
            selection,
            *dataRoot_.playerData,
            *dataRoot_.skillData,
            *dataRoot_.enemiesDefine,
            economy_,
            services_,
            assets_,
            volumes,
            comfort};
}

ResultContext GameSession::resultContext() {
    return {*dataRoot_.playerData,
            highScores,
            *dataRoot_.tutorialData,
            selection,
            battle,
            services_,
            volumes,
            giftClaims_};
}

// The nested resultContext() draws on the same selection, battle and highScores members as the map
// itself.
LevelMapContext GameSession::levelMapContext() {
    return {selection,
            battle,
            highScores,
            *dataRoot_.playerData,
            *dataRoot_.inventory,
            *dataRoot_.skillData,
            *dataRoot_.enemiesDefine,
            *dataRoot_.mainItemsDefine,
            config,
            services_,
            economy_,
            assets_,
            resultContext()};
}

ChestsContext GameSession::chestsContext() {
    return {*dataRoot_.inventory, *assets_.chestsData, chestOpening_, *dataRoot_.mainItemsDefine,
            tutorial.running};
}

MarketContext GameSession::marketContext() {
    return {*assets_.blackMarketData, marketPurchase_, *dataRoot_.mainItemsDefine, assets_};
}

GiftScreenContext GameSession::giftScreenContext() {
    return {giftClaims_, *dataRoot_.playerDefine, services_, counters};
}

ItemScreensContext GameSession::itemScreensContext() {
    return {inventoryTrade_, itemUpgrade_, dataRoot_};
}

// PropertyService() returns the shared service that shopObtain_ was also given.
ShopContext GameSession::shopContext() {
    return {shopObtain_, services_.purchases, *dataRoot_.shopItemDefine, propertyManager_->PropertyService(),
            volumes};
}

// Runs for each offer the store reports. A GameError ends here as a log line, while an exception
// of another type leaves this method.
void GameSession::payStoreDelivery(const std::string& productId) {
    try {
        shopObtain_.obtain(productId);
    } catch (const GameError& e) {
        // A store id this catalogue does not sell: nothing to give.
        engine::Log::error("store delivered " + productId + ": " + e.code());
    }
}

TutorialContext GameSession::tutorialContext() {
    return {*dataRoot_.tutorialData, *dataRoot_.playerData, battle, services_.analytics, tutorial.running};
}

GameServices GameSession::connectServices(engine::Engine& engine, const std::filesystem::path& dataDir) {
    auto* application = engine.service<engine::Application>();
    // Checked before the ads and the overlay are created, so this failure leaves neither behind.
    if (!application) throw std::runtime_error("start-up: the engine has no Application service");
    const AdsAndAnalytics ads = createAdsAndAnalytics(engine, dataDir);
    // A machine without a real store sells nothing; tests may provide their own.
    if (!engine.service<Services::Purchase::IPurchaseService>()) {
        // One object is registered under both types, so a delivery made through LocalStoreService
        // raises the very signal the session listens to through IPurchaseService.
        auto store = std::make_shared<Services::Purchase::LocalStoreService>();
        engine.provide<Services::Purchase::LocalStoreService>(store);
        engine.provide<Services::Purchase::IPurchaseService>(store);
    }
    return {ads.ads,       ads.adsManager,
            ads.analytics, createLevelUpOverlay(engine.scenes().persistentScene()),
            *application,  *engine.service<Services::Purchase::IPurchaseService>()};
}

// The body runs before the members are destroyed, so the class-wide names stop reaching them
// first. The data root is held by reference and is not destroyed here.
GameSession::~GameSession() {
    uninstallSession();
}

GameSession& GameSession::current() {
    if (!currentSession) {
        std::fputs("no game session is running\n", stderr);
        std::abort();
    }
    return *currentSession;
}

// Turns true early in createDataRoot, so it already holds while the models load and the
// constructor is unfinished. Ask it first where no session may be running, since current() aborts
// then.
bool GameSession::active() {
    return currentSession != nullptr;
}

}  // namespace game
