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
#include "game/battle/ContactLayers.h"
#include "game/battle/drops/DropSets.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/hero/Hero.h"
#include "game/battle/hero/HeroAnimationsControl.h"
#include "game/battle/hero/HeroBuilder.h"
#include "game/battle/hud/BattleHud.h"
#include "game/battle/pet/BossBurstBuilder.h"
#include "game/battle/pet/FireballBuilder.h"
#include "game/battle/pet/PetBuilder.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/tutorial/BackgroundControl.h"
#include "game/battle/tutorial/BoxGameStart.h"
#include "game/battle/tutorial/CameraFollow.h"
#include "game/battle/tutorial/TutorialGamePlay.h"
#include "game/data/GameAssets.h"
#include "game/effects/ResourceImage.h"
#include "game/menus/shell/NotificationPopup.h"
#include "game/menus/shell/SaveProblemNotice.h"
#include "game/menus/shell/ShellPopups.h"
#include "game/scenes/ArenaShape.h"
#include "game/session/GameSession.h"

namespace game {
namespace {

engine::ClipPtr clip(engine::Scene& scene, const char* name) {
    const auto* library = scene.engine().service<engine::ClipLibrary>();
    return library ? library->find(name) : nullptr;
}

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

// The three sections, 28 units each, between the outer doors.
constexpr float arenaWidth = 84;

// The strip of three sections, 28 units each, between x -5.5 and 78.5.
void buildArena(engine::Scene& scene, GameManager& gm) {
    auto& arena = scene.createObject("Arena");
    // The ground stops what falls on it (fireballs, enemy shots).
    auto& ground = shape(scene, &arena, "Ground", {36.5f, -1.5f, 0}, {100, 3}, 0x3B2F2AFF, -5);
    ground.setTag("platform");
    box(ground, {100, 3}, {0, 0}).setLayer(GroundLayer);
    gm.doorLeft = &shape(scene, &arena, "doorLeft", {-5.5f, 0, 0}, {1, 6}, 0x5A4636FF, -4);
    gm.doorRight = &shape(scene, &arena, "doorRight", {22.5f, 0, 0}, {1, 6}, 0x5A4636FF, -4);
    auto& start = shape(scene, nullptr, "boxGameStart", {8, 0, 0}, {2, 4}, 0xFFE06040, -3);
    start.setTag("boxGameStart");
    box(start, {2, 4}, {0, 2});
    start.addComponent<BoxGameStart>()._gameManager = &gm;
    gm.boxGameStart = &start;
}

void buildCamera(engine::Scene& scene, GameManager& gm) {
    auto& backdrop = scene.createObject("Background");
    engine::GameObject* farLayer = nullptr;
    BackgroundControl::build(backdrop, arenaWidth, farLayer);
    auto& camera = scene.createObject("Main Camera");
    camera.transform().position = {8, 3, 0};
    camera.addComponent<engine::Camera>().orthographicSize = 6;
    auto& follow = camera.addComponent<CameraFollow>();
    follow.zoneLeft = 2;
    follow.zoneRight = 14.5f;
    follow.layerBG2 = farLayer;
    gm.cam = &follow;
    auto& shaker = camera.addComponent<engine::FrameAnimator>();
    for (int i = 1; i <= 4; ++i) shaker.addState("cameraVibrate" + std::to_string(i), {});
    gm._animatorCamera = &shaker;
}

// The hero starts in turn 1's section, left of the start box.
void buildHero(engine::Scene& scene, GameManager& gm) {
    Hero& hero = game::buildHero(scene, gm.context(), {0, 0, 0});
    hero._gameManager = &gm;
    hero.animations->_gameManager = &gm;
    gm.hero = &hero;
    if (gm.cam) gm.cam->target = &hero.gameObject();
}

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
void buildScreen(engine::Scene& scene, GameManager& gm, const ResultContext& results) {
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
    gm.shop = &canvas.createChild("Shop");
    gm.shop->setActive(false);
    SaveProblemNotice::build(canvas, {372, 656, 476, 56});
}

}  // namespace

void buildGamePlayScene(engine::Scene& scene, GameSession& session) {
    // The controller comes first, so every other component finds it when it
    // is created; its references are filled before the first frame.
    auto& root = scene.createObject("GameManager");
    auto& gm = root.addComponent<GameManager>(session.battleContext());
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
    buildScreen(scene, gm, session.resultContext());
}

}  // namespace game
