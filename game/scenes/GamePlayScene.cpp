#include "game/scenes/GamePlayScene.h"

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/RigCache.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/ItemIcon.h"
#include "game/art/SceneryPainter.h"
#include "game/battle/ContactLayers.h"
#include "game/battle/drops/DropSets.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/flow/PopupInfoPanel.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/hero/HeroAnimationsControl.h"
#include "game/battle/hero/HeroBuilder.h"
#include "game/battle/hud/BattleHud.h"
#include "game/battle/pet/BossBurstBuilder.h"
#include "game/battle/pet/FireballBuilder.h"
#include "game/battle/pet/PetBuilder.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/scenery/BattleImpacts.h"
#include "game/battle/scenery/CameraShake.h"
#include "game/battle/scenery/HitPause.h"
#include "game/battle/tutorial/BackdropShape.h"
#include "game/battle/tutorial/BackgroundControl.h"
#include "game/battle/tutorial/BoxGameStart.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/battle/tutorial/TutorialGamePlay.h"
#include "game/data/GameAssets.h"
#include "game/data/MenuSelection.h"
#include "game/effects/ResourceImage.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/menus/shell/SaveProblemNotice.h"
#include "game/menus/shell/ShellPopups.h"
#include "game/menus/shop/ShopContext.h"
#include "game/menus/shop/ShopManager.h"
#include "game/menus/shop/ShopScreen.h"
#include "game/scenes/ArenaShape.h"
#include "game/session/GameSession.h"

namespace game {
namespace {

// Gives null when the engine has no ClipLibrary service, so a scene can be built without sound.
engine::ClipPtr clip(engine::Scene& scene, const char* name) {
    const auto* library = scene.engine().service<engine::ClipLibrary>();
    return library ? library->find(name) : nullptr;
}

// A null parent puts the object at the root of the scene. A higher order is drawn later: ground
// -5, doors -4, start box -3.
engine::GameObject& shape(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                          engine::Vec3 at, engine::Vec2 size, uint32_t rgba, int order) {
    engine::GameObject& object = parent ? parent->createChild(name) : scene.createObject(name);
    object.transform().position = at;
    auto& s = object.addComponent<ArenaShape>();
    s.size = size;
    s.color = engine::Color::rgba(rgba);
    s.orderInLayer = order;
    return object;
}

engine::BoxCollider& box(engine::GameObject& object, engine::Vec2 size, engine::Vec2 offset) {
    auto& collider = object.addComponent<engine::BoxCollider>();
    collider.size = size;
    collider.offset = offset;
    return collider;
}

// A section's door: a gate of logs standing on the ground at x.
engine::GameObject& gate(engine::GameObject& arena, const char* name, float x) {
    auto& door = arena.createChild(name);
    door.transform().position = {x, 0, 0};
    auto& look = door.addComponent<BackdropShape>();
    look.paint = [](scenery::Triangles& out) { scenery::paintGate(out, 3.4f); };
    look.orderInLayer = -4;
    return door;
}

// The three sections, 28 units each, between the outer doors.
constexpr float arenaWidth = 84;

// The strip of three sections, 28 units each, between x -5.5 and 78.5.
void buildArena(engine::Scene& scene, GameManager& gm) {
    auto& arena = scene.createObject("Arena");
    // The ground stops what falls on it (fireballs, enemy shots); the
    // backdrop's ground layer shows it.
    auto& ground = arena.createChild("Ground");
    ground.transform().position = {36.5f, -1.5f, 0};
    ground.setTag("platform");
    box(ground, {100, 3}, {0, 0}).setLayer(GroundLayer);
    gm.doorLeft = &gate(arena, "doorLeft", -5.5f);
    gm.doorRight = &gate(arena, "doorRight", 22.5f);
    auto& start = shape(scene, nullptr, "boxGameStart", {8, 0, 0}, {2, 4}, 0xFFE06040, -3);
    start.setTag("boxGameStart");
    box(start, {2, 4}, {0, 2});
    start.addComponent<BoxGameStart>()._gameManager = &gm;
    gm.boxGameStart = &start;
    // The blows' sparks and the deaths' bursts and dust, over the fighters.
    auto& impacts = arena.createChild("Impacts").addComponent<BattleImpacts>();
    impacts.sortingLayer = 5;
    gm.impacts = &impacts;
}

void buildCamera(engine::Scene& scene, GameManager& gm) {
    auto& camera = scene.createObject("Main Camera");
    camera.transform().position = {8, 3, 0};
    auto& view = camera.addComponent<engine::Camera>();
    view.orthographicSize = 6;
    auto& follow = camera.addComponent<CameraFollow>();
    follow.zoneLeft = 2;
    follow.zoneRight = 14.5f;
    gm.cam = &follow;
    auto& shaker = camera.addComponent<engine::FrameAnimator>();
    addCameraShakes(shaker, follow);
    gm._animatorCamera = &shaker;
    // The camera travels 12.5 units in each of the three sections, 28 units
    // apart (its bounds per turn); its view is 16:9.
    const BackgroundControl::CameraTravel travel{8, view.orthographicSize * 16 / 9, 2, 12.5f, 28, 3};
    const MenuSelection& chosen = gm.context().selection;
    auto& backdrop = scene.createObject("Background");
    gm.bossLight =
        BackgroundControl::build(backdrop, chosen.selectedMap, chosen.selectedlevel, travel, follow)
            .bossLight;
}

// The hero starts in turn 1's section, left of the start box.
void buildHero(engine::Scene& scene, GameManager& gm) {
    Hero& hero = game::buildHero(scene, gm.context(), {0, 0, 0});
    hero._gameManager = &gm;
    hero.animations->_gameManager = &gm;
    gm.hero = &hero;
    if (gm.cam) gm.cam->target = &hero.gameObject();
}

// Uses three sources, so the looping music, the general effects and the button click each keep
// their own clip. The first turn's music is set here but not started.
void buildSound(engine::Scene& scene, engine::GameObject& root, GameManager& gm) {
    gm.bgAudio = &root.addComponent<engine::AudioSource>();
    gm.bgAudio->setLoop(true);
    gm._audioBgTurn1 = clip(scene, "musicTurn1");
    gm._audioBgTurn2 = clip(scene, "musicTurn2");
    gm._audioBgTurn3 = clip(scene, "musicTurn3");
    gm._audioBossComing = clip(scene, "musicBoss");
    gm._audioBgHeroDyingOut = clip(scene, "musicLowHealth");
    gm.ui_start = clip(scene, "turnStart");
    gm.bgAudio->setClip(gm._audioBgTurn1);
    gm._audio = &root.addComponent<engine::AudioSource>();
    gm._audioClick = &root.addComponent<engine::AudioSource>();
    gm._audioClick->setClip(clip(scene, "buttonClick"));
}

// The battle screen, the notification popup above it and the in-battle shop.
void buildScreen(engine::Scene& scene, GameManager& gm, const ResultContext& results,
                 const ShopContext& shops) {
    auto& canvas = scene.createObject("Canvas");
    const BattleHud hud = buildBattleHud(canvas, gm, results);
    NotificationPopup& notice = buildNotificationPopup(canvas);
    // Above the result (its "You need" answers the ruby continue) and the
    // tutorial overlay (its "Are you ready?").
    auto& noticeCanvas = notice.gameObject().addComponent<engine::Canvas>();
    noticeCanvas.overrideSorting = true;
    noticeCanvas.setSorting(0, 30);
    gm.notice = &notice;
    gm.spr_ruby = rubyIcon();
    hud.tutorial->ask = [&notice](const std::string& question, std::function<void()> ok) {
        notice.onShow(question, std::move(ok));
    };
    // The shop a continue without enough rubies leads to: the gem packs
    // first, over the result and under the notices; closing it returns to
    // the result's continue.
    ShopManager& shop = buildShopScreen(canvas, shops, &notice);
    auto& shopCanvas = shop.gameObject().addComponent<engine::Canvas>();
    shopCanvas.overrideSorting = true;
    shopCanvas.setSorting(0, 28);
    shop.showOnOpen(ShopManager::Ruby);
    gm.shop = &shop.gameObject();
    SaveProblemNotice::build(canvas, {372, 656, 476, 56});
}

}  // namespace

void buildGamePlayScene(engine::Scene& scene, GameSession& session) {
    // The controller comes first, so every other component finds it when it
    // is created; its references are filled before the first frame.
    auto& root = scene.createObject("GameManager");
    auto& gm = root.addComponent<GameManager>(session.battleContext());
    gm.hitPause = &root.addComponent<HitPause>();
    // The digit palettes of the floating numbers.
    scene.createObject("ResourceImage").addComponent<ResourceImage>();
    applyContactLayers(engine::PhysicsWorld::of(scene.engine()));
    buildSound(scene, root, gm);
    buildCamera(scene, gm);
    buildArena(scene, gm);
    buildHero(scene, gm);
    buildPet(scene, gm);
    buildFireball(scene, gm);
    gm.bossBurst = &buildBossBurst(scene);
    DropSets::build(scene, gm);
    buildScreen(scene, gm, session.resultContext(), session.shopContext());
    // The developer's info panel and its INFO button, in developer runs only.
    if (session.developerRun()) buildPopupInfo(*scene.find("Canvas"), gm);
}

}  // namespace game
