/*
 * Assembles the main menu in one pass: the world and sound first, then a canvas holding the top
 * bar, stats, buttons, screens, popups, tutorial and focus frame. UIController is the hub: the
 * builders capture it by reference, and its pointers are filled in as the screens come into being.
 * Menu buttons start out locked and are found again by path, such as "Menu/Shop", when their
 * screen exists, so buildMenuButtons must run before the unlocking and the red dots. Popups are
 * built late, and their pointers are then handed back to the shop, chests, market, gifts and
 * shell.
 */
#include "game/scenes/MainMenuScene.h"

#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiShapes.h"
#include "game/art/ReadableSizes.h"
#include "game/battle/result/GameResult.h"
#include "game/data/SimpleTimer.h"
#include "game/menus/chests/ChestManager.h"
#include "game/menus/chests/ChestScreen.h"
#include "game/menus/counters/CountDownEnergy.h"
#include "game/menus/counters/Counter.h"
#include "game/menus/gifts/DailyGiftManager.h"
#include "game/menus/gifts/EventScreen.h"
#include "game/menus/gifts/RedDot.h"
#include "game/menus/inventory/ItemScreens.h"
#include "game/menus/levels/LevelMapScreen.h"
#include "game/menus/levels/ProfilePage.h"
#include "game/menus/levels/SelectLevel.h"
#include "game/menus/market/BlackMarket.h"
#include "game/menus/market/MarketScreen.h"
#include "game/menus/missions/MissionScreen.h"
#include "game/menus/settings/ComfortPanel.h"
#include "game/menus/shell/MenuNavigator.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/menus/shell/OutOfSlotItem.h"
#include "game/menus/shell/SaveProblemNotice.h"
#include "game/menus/shell/ShellPopups.h"
#include "game/menus/shell/TipController.h"
#include "game/menus/shell/UIController.h"
#include "game/menus/shop/ShopManager.h"
#include "game/menus/shop/ShopScreen.h"
#include "game/menus/shop/StarterPackOffer.h"
#include "game/menus/skills/SkillTreeManager.h"
#include "game/menus/skills/SkillTreeScreen.h"
#include "game/menus/tutorial/TutorialLayer.h"
#include "game/menus/tutorial/TutorialManager.h"
#include "game/notifiers/KeyNotifier.h"
#include "game/notifiers/MenuNotifiers.h"
#include "game/player/CounterFather.h"
#include "game/root/DataHolder.h"
#include "game/session/GameSession.h"
#include "game/shop/ShopOffers.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;

// Half the height of the view in world units: the camera sees y from -5 to 5. The backdrop uses
// the same constant, so both change together.
constexpr float cameraSize = 5;

/// The world behind the hero: a dusk sky over a grassy hill.
class MenuBackdrop : public engine::Renderer {
  public:
    // The two quads meet at y -2.6, which makes the horizon; the hero's origin at -2.7 lies just
    // below it. At 16:9 the view reaches about 8.9 units to each side, so the half width of 12
    // leaves a margin.
    void draw(engine::RenderFrame& frame) const override {
        engine::DrawItem& item = frame.add();
        item.space = engine::Space::World;
        auto& m = item.mesh;
        m.addGradientQuad(-12, -2.6f, 12, cameraSize, Color{38, 52, 104, 255}, Color{226, 150, 112, 255});
        m.addGradientQuad(-12, -cameraSize, 12, -2.6f, Color{70, 120, 64, 255}, Color{30, 52, 34, 255});
    }
};

// Gives null when no ClipLibrary is registered with the engine, so callers pass on a pointer that
// may be empty.
engine::ClipPtr clip(engine::Scene& scene, const char* name) {
    auto* library = scene.engine().service<engine::ClipLibrary>();
    return library ? library->find(name) : nullptr;
}

void buildWorld(engine::Scene& scene) {
    auto& cam = scene.createObject("Main Camera");
    cam.transform().position = {0, 0, -10};
    cam.addComponent<engine::Camera>().orthographicSize = cameraSize;
    scene.createObject("Backdrop").addComponent<MenuBackdrop>();
    auto& hero = scene.createObject("Hero");
    hero.transform().position = {-4.6f, -2.7f, 0};
    hero.transform().scale = {1.6f, 1.6f, 1};
    auto& skeleton = hero.addComponent<engine::SkeletonAnimation>();
    // The hero is decoration: an exception from fetching the rig or starting "idle" is logged, and
    // the rest of the menu is still built. Without a RigCache service no rig is set.
    try {
        if (auto* rigs = scene.engine().service<engine::RigCache>()) skeleton.setRig(rigs->get("hero"));
        skeleton.play("idle", true);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("main menu hero: ") + e.what());
    }
}

void buildSound(engine::Scene& scene) {
    auto& object = scene.createObject("SoundManager");
    // Music and effects each get their own source, since the looping music clip occupies the first
    // one. SoundManager receives both by pointer, and all three components live on the same
    // object.
    auto& music = object.addComponent<engine::AudioSource>();
    music.setClip(clip(scene, "musicMenu"));
    music.setLoop(true);
    auto& effects = object.addComponent<engine::AudioSource>();
    auto& sound = object.addComponent<SoundManager>();
    sound.bgAudioSource = &music;
    sound.audioSource = &effects;
}

/// A counter: a label whose object name picks the value it follows.
engine::Text& counter(GameObject& parent, const char* name, engine::UiRect r, float size,
                      TextAnchor align = TextAnchor::MiddleLeft) {
    // The text starts empty. The object name is a lookup key, so renaming a counter object changes
    // which value it shows.
    auto& text = ui::label(parent, name, r, "", size, align);
    text.gameObject().addComponent<Counter>();
    return text;
}

// Also sets the spacing of the boxes in the top bar, so widening it shifts every box after the
// first towards the Settings button.
constexpr float currencyWidth = 176;

/// A currency box: caption, counter and a coloured badge.
GameObject& currency(GameObject& bar, const char* name, const char* caption, float x, Color badge) {
    // The suffix leaves the plain name for the counter inside: "Gold" gives the box "GoldBox" with
    // a child "Gold", and that child's name is what its Counter goes by.
    auto& box = ui::panel(bar, name + std::string("Box"), {x, 6, currencyWidth, 64}, Color{20, 24, 40, 220})
                    .gameObject();
    auto& dot = ui::panel(box, "Badge", {8, 16, 32, 32}, badge);
    dot.sprite = engine::builtinSprite("circle");
    ui::label(box, "Caption", {46, 3, currencyWidth - 52, 28}, caption, readable::minFontSize,
              TextAnchor::MiddleLeft, Color{190, 196, 220, 255});
    counter(box, name, {46, 30, currencyWidth - 52, 32}, 24);
    return box;
}

void buildTopBar(GameObject& canvas, UIController& shell) {
    auto& bar = ui::panel(canvas, "TopBar", {0, 0, 1280, 76}, Color{14, 18, 32, 230}).gameObject();
    counter(bar, "nameinbg", {20, 4, 380, 36}, 26).bold = true;
    // The fill keeps the full 300 width of its track; progress shows as the share of the image
    // drawn from the left. The Counter sits on the image's own object, so here the name
    // "ExpSlider" selects the value.
    auto& track = ui::panel(bar, "ExpTrack", {20, 48, 300, 16}, Color{40, 44, 58, 255});
    auto& fill = ui::node(track.gameObject(), "ExpSlider", {0, 0, 300, 16});
    auto& fillImage = fill.addComponent<engine::Image>();
    fillImage.color = Color{90, 170, 250, 255};
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = engine::Image::OriginLeft;
    fill.addComponent<Counter>();
    counter(bar, "Exp", {328, 38, 84, 36}, readable::minFontSize);

    // The boxes start at x 420, 602, 784 and 966. The last one ends at 1142, 8 units before the
    // Settings button at 1150, so there is no room for a wider box or a fifth one.
    constexpr float firstBox = 420, boxStep = currencyWidth + 6;
    auto& energy = currency(bar, "Energy", "ENERGY", firstBox, Color{90, 220, 120, 255});
    // Beside the energy, under the caption: "04:58" until the next point.
    auto& countDown = ui::label(energy, "CountDown", {92, 30, 78, 32}, "", readable::minFontSize,
                                TextAnchor::MiddleRight, Color{160, 230, 170, 255});
    // The countdown shares a row with the energy counter: the number is aligned left from x 46,
    // the time right up to x 170. That leaves the number 46 units before the countdown's area
    // begins.
    energy.addComponent<CountDownEnergy>(&countDown);
    currency(bar, "Gold", "GOLD", firstBox + boxStep, Color{250, 200, 60, 255});
    currency(bar, "Ruby", "RUBY", firstBox + 2 * boxStep, Color{240, 70, 110, 255});
    currency(bar, "Skip", "SKIP", firstBox + 3 * boxStep, Color{150, 120, 240, 255});
    auto& settings = ui::button(bar, "Settings", {1150, 6, 122, 64}, "Settings", Color{90, 96, 120, 255},
                                readable::minFontSize);
    // The settings popup does not exist yet at this point. The handler reads the pointer at each
    // click, so the later assignment in buildMainMenuScene takes effect, and a click with no popup
    // does nothing.
    settings.whenClicked([&shell] {
        if (shell._settingsPopup) shell._settingsPopup->setActive(true);
    });
}

void buildStats(GameObject& canvas) {
    auto& box = ui::panel(canvas, "HeroStats", {40, 600, 440, 56}, Color{14, 18, 32, 200}).gameObject();
    // Parallel arrays: entry i of both describes the same stat. The lowercase names are the keys
    // for the counters, the captions are only shown. Columns start at x 14, 156 and 298, and the
    // last counter ends at 436 inside the 440 wide panel.
    const char* names[] = {"hp", "atk", "def"};
    const char* captions[] = {"HP", "ATK", "DEF"};
    for (int i = 0; i < 3; ++i) {
        const float x = 14.f + i * 142;
        ui::label(box, captions[i] + std::string("Name"), {x, 8, 56, 40}, captions[i], readable::minFontSize,
                  TextAnchor::MiddleLeft, Color{190, 196, 220, 255});
        counter(box, names[i], {x + 58, 8, 80, 40}, 24);
    }
}

/// The big play button and one button per other screen; screens that are
/// not in the game yet show locked.
void buildMenuButtons(GameObject& canvas, UIController& shell) {
    // Later code finds the buttons through this node's name, as in "Menu/Chests", so the name and
    // those of the buttons must stay in step with the lookups.
    auto& menu = ui::node(canvas, "Menu", {560, 110, 680, 470});
    ui::button(menu, "Play", {0, 0, 680, 150}, "PLAY", Color{220, 120, 40, 255}, 54).whenClicked([&shell] {
        if (shell.selectLevel) shell.selectLevel->setActive(true);
    });
    const char* screens[] = {"Inventory", "Upgrade", "Skills",   "Chests",
                             "Market",    "Gifts",   "Missions", "Shop"};
    for (int i = 0; i < 8; ++i) {
        // Four columns and two rows: i = 5, "Gifts", is column 1 of row 1, so x is 172 and y is
        // 170 + 120 = 290. The fourth column ends at 3 * 172 + 164 = 680, the full width of the
        // menu.
        const engine::UiRect r{(i % 4) * 172.f, 170.f + (i / 4) * 120, 164, 108};
        auto& b = ui::button(menu, screens[i], r, screens[i], Color{60, 72, 110, 255}, 24);
        // Locking has two parts, the disabled button and the "Lock" label; openWith reverses both
        // once the screen exists.
        b.interactable = false;
        ui::label(b.gameObject(), "Lock", {0, 72, 164, 32}, "locked", readable::minFontSize,
                  TextAnchor::MiddleCenter, Color{200, 200, 210, 200});
    }
    // This button and the starter pack below start hidden, and the shell keeps a pointer to each
    // object.
    auto& noAds = ui::button(menu, "NoAds", {0, 420, 330, 50}, "No Ads", Color{60, 72, 110, 255}, 22);
    shell._noAdsButton = &noAds.gameObject();
    noAds.gameObject().setActive(false);
    auto& pack = ui::button(menu, "StarterPack", {350, 420, 330, 50}, "", Color{200, 80, 160, 255}, 22);
    // The button is created with an empty caption because the timer is given its label to write
    // to, with {0} as the place for the time. This relies on ui::button naming its text child
    // "Label".
    auto& timerText = *pack.gameObject().find("Label")->getComponent<engine::Text>();
    auto& timer = pack.gameObject().addComponent<SimpleTimer>();
    timer._timeText = &timerText;
    timer._formatString = "Starter Pack {0}";
    pack.whenClicked([&shell] { shell.showStarterPack(); });
    shell._starterPackageButton = &pack.gameObject();
    pack.gameObject().setActive(false);
}

/// Unlocks the menu button `name`: it opens `screen`.
void openWith(GameObject& canvas, const std::string& name, GameObject* screen) {
    // The button and its "Lock" child must already exist, and `screen` must not be null: it is
    // captured as a plain pointer and used at each click, so it has to live as long as the button.
    auto* face = canvas.find("Menu/" + name);
    face->find("Lock")->setActive(false);
    auto* button = face->getComponent<engine::Button>();
    button->interactable = true;
    button->whenClicked([screen] { screen->setActive(true); });
}

/// A red dot in the top right corner of the menu button `name`, shown by
/// the notifier `Dot` while it counts something.
template <class Dot>
void addDot(GameObject& canvas, const std::string& name, const Inventory& inventory) {
    auto& face = *canvas.find("Menu/" + name);
    // Placed from the button's own size: on a 164 wide button the dot starts at x 130 and ends at
    // 158, 6 units from the right edge.
    const auto size = face.getComponent<engine::RectTransform>()->sizeDelta;
    auto& dot = ui::panel(face, "RedDot", {size.x - 34, 6, 28, 28}, Color{230, 40, 40, 255});
    dot.sprite = engine::builtinSprite("circle");
    // The dot covers part of the button, so it must not catch the pointer; a press on it should
    // still reach the button.
    dot.raycastTarget = false;
    // The notifier is attached to the button, not to the dot it controls, so hiding the dot leaves
    // the notifier's own object active.
    face.addComponent<Dot>(dot.gameObject(), inventory);
}

void buildTip(GameObject& parent, engine::UiRect r, float size) {
    auto& text = ui::label(parent, "Tip", r, "", size, TextAnchor::MiddleCenter, Color{240, 236, 210, 255});
    text.gameObject().addComponent<TipController>(&text);
}

/// The keyboard and gamepad focus: a gold frame drawn over everything.
void buildNavigation(engine::Scene& scene, GameObject& canvas) {
    auto& frameObject = ui::node(canvas, "Focus", {0, 0, 100, 100});
    auto& frame = frameObject.addComponent<engine::Image>();
    // Both fill colours are transparent, so only the gold edge is visible and the focused control
    // shows through. The edge takes its opacity from the tint, so fading the image fades the
    // frame.
    frame.sprite = engine::makeSprite(
        "focus", {100, 100}, [](std::vector<engine::Vertex>& out, const engine::UiRect& r, Color tint) {
            const Color clear{0, 0, 0, 0};
            const Color gold{255, 214, 80, static_cast<uint8_t>(tint.a)};
            engine::ui_shapes::roundedRect(out, r, 14, clear, clear, 5, gold);
        });
    // The frame lies over the control that has the focus and would otherwise take its pointer
    // presses.
    frame.raycastTarget = false;
    frameObject.setActive(false);
    scene.createObject("MenuNavigator").addComponent<MenuNavigator>(canvas, frame);
}

/// The shop behind the menu's Shop button, the no-ads button opening it on
/// its no-ads tab, and the starter-pack offer (drawn below the popups, so
/// the notice that a purchase is not available shows over it). A pack that
/// removes the ads hides the menu's ways to buy it.
ShopManager& buildMenuShop(GameObject& canvas, UIController& shell, GameSession& session) {
    // No notice is passed because the popups are built later; buildMainMenuScene fills in
    // shop.checkout.notice and outSlot afterwards.
    ShopManager& shop = buildShopScreen(canvas, session.shopContext(), nullptr);
    openWith(canvas, "Shop", &shop.gameObject());
    canvas.find("Menu/NoAds")->getComponent<engine::Button>()->whenClicked([&shop] {
        shop.open(ShopManager::NoAds);
    });
    shell.starterPack = &buildStarterPackOffer(canvas, shop);
    // The event belongs to the session, while the handler uses the shell of this scene, so the
    // subscription is made through the shell. Offers that do not remove ads are ignored here.
    shell.listen(session.shopObtain().offerObtained, [&shell](const Shop::ShopDefine::IapBuyData& offer) {
        if (Shop::removesAds(offer.productType)) shell.onNoAdsGranted();
    });
    return shop;
}

}  // namespace

void buildMainMenuScene(engine::Scene& scene, GameSession& session) {
    buildWorld(scene);
    buildSound(scene);
    scene.createObject("CounterFather").addComponent<CounterFather>();

    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& shellObject = scene.createObject("UIController");
    // Created before the widgets because their click handlers capture it by reference; most of its
    // pointers are still to be filled at this stage.
    auto& shell = shellObject.addComponent<UIController>();

    buildTopBar(canvas, shell);
    buildStats(canvas);
    buildMenuButtons(canvas, shell);
    buildTip(canvas, {40, 664, 1200, 54}, readable::minFontSize);

    SelectLevel& levels = buildLevelMap(canvas, session.levelMapContext());
    shell.selectLevel = &levels.gameObject();
    shell.prePlay = levels.prePlay;
    // The loading screen into a battle shows a tip above its progress bar.
    if (auto* loading = canvas.find("Loading")) buildTip(*loading, {40, 470, 1200, 60}, 26);

    const ItemScreens items = ItemScreens::build(canvas, session.itemScreensContext());
    shell.accessories = items.inventory;
    shell.upgradeItem = items.upgrade;
    openWith(canvas, "Inventory", items.inventory);
    openWith(canvas, "Upgrade", items.upgrade);
    SkillTreeManager& skillTree = buildSkillTree(canvas, session.skillUpgrade());
    shell.upgradeSkill = &skillTree.gameObject();
    // Skills does not go through openWith: its button is connected with the skill upgrade data as
    // well as the screen.
    connectSkillsButton(*canvas.find("Menu/Skills"), skillTree, session.skillUpgrade());

    ChestManager& chests = buildChestScreen(canvas, session.chestsContext());
    openWith(canvas, "Chests", &chests.gameObject());
    BlackMarket& market = buildMarketScreen(canvas, session.marketContext());
    openWith(canvas, "Market", &market.gameObject());
    ShopManager& shop = buildMenuShop(canvas, shell, session);
    addDot<AccessoriesNotifier>(canvas, "Inventory", *session.data().inventory);
    addDot<TreasureNotifier>(canvas, "Chests", *session.data().inventory);

    // One context serves the gift and mission screens and their red dots, so the dots are driven
    // by the same data the screens show.
    const GiftScreenContext gifts = session.giftScreenContext();
    const EventScreen event = EventScreen::build(canvas, gifts);
    const MissionScreen missions = MissionScreen::build(canvas, gifts);
    openWith(canvas, "Gifts", event.root);
    openWith(canvas, "Missions", missions.root);
    auto& menu = *canvas.find("Menu");
    // The gifts and the video gifts share the button's one corner: either
    // lights the dot a player reads as "something waits in Gifts".
    addRedDot<EventNotifier>(*menu.find("Gifts"), gifts);
    // The second dot on this button needs a name of its own to stay distinct from the first.
    addRedDot<VidGiftNotifier>(*menu.find("Gifts"), gifts, "VideoDot");
    addRedDot<MissionNotifer>(*menu.find("Missions"), gifts);
    auto& upgradeButton = *menu.find("Upgrade");
    // This notifier also takes the item upgrade service, so it is attached by hand instead of
    // through addRedDot.
    upgradeButton.addComponent<UpgradeNotifier>(redDotObject(upgradeButton, "RedDot"), gifts.claims,
                                                gifts.counters, session.itemUpgrade());

    // Built after the screens that use them, so the assignments below complete those screens.
    // Until then their popup pointers are not set here.
    const ShellPopups popups = ShellPopups::build(canvas);
    shop.checkout.notice = popups.notification;
    shop.checkout.outSlot = popups.outOfSlot;
    chests.outSlot = popups.outOfSlot;
    // Reads the pointer assigned on the line before, so the order of these two matters.
    market.outSlot = chests.outSlot;
    event.daily->outOfSlot = popups.outOfSlot;
    shell.enterName = popups.enterName;
    shell.outSlotItem = popups.outOfSlot;
    shell.quitGame = popups.quitGame;
    shell.bonus3Ruby = popups.bonus3Ruby;
    shell._settingsPopup = popups.settings;
    // The player's name, level and experience open the profile page.
    addProfileButton(*canvas.find("TopBar"), {14, 2, 400, 72}, buildProfilePage(canvas));
    buildComfortPanel(canvas, *popups.settings, session.comfort);
    SaveProblemNotice::build(canvas, {620, 596, 620, 56});

    // Comes after the popups and the gift screen, because the tutorial is given the name popup and
    // the daily gift manager they produced.
    auto& tutorial = buildMenuTutorial(canvas, session.tutorialContext());
    tutorial.shell = &shell;
    tutorial.enterName = popups.enterName;
    tutorial._dailyGiftManager = event.daily;

    // Stays last so that the focus frame is added to the canvas after every screen and popup and
    // is drawn above them.
    buildNavigation(scene, canvas);
}

}  // namespace game
