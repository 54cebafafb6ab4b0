/*
 * Assembles the battle's pickups from scene objects: each builder adds colliders, looks, sounds
 * and child parts to one object, then stores pointers to them in the pickup's own component. The
 * small helpers at the top make the parts that the four builders share. DropSets::build runs the
 * builders, passes every pickup the same takings, and files coins in the ListCoins it returns and
 * the rest in the battle's lists. It appends to those lists without clearing them, so it must run
 * once per GameManager.
 */
#include "game/battle/drops/DropSets.h"

#include <cmath>
#include <string>

#include "engine/anim/FrameAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "game/battle/ContactLayers.h"
#include "game/battle/drops/Coin.h"
#include "game/battle/drops/EnemiesPooling.h"
#include "game/battle/drops/ItemsDrop.h"
#include "game/battle/drops/ListCoins.h"
#include "game/battle/drops/MaterialItems.h"
#include "game/battle/drops/PickupLook.h"
#include "game/battle/drops/RubyEat.h"
#include "game/battle/flow/GameManager.h"
#include "game/battle/scenery/Glint.h"
#include "game/effects/NumberRise.h"

namespace game {
namespace {

// Where thrown coins come to rest: the ground's top plus a coin's radius.
constexpr float coinGroundY = 0.2f;
// Coins are pushed with forces of a few hundred; this mass turns them into
// a throw of 1 unit sideways and 3 to 5 units per second upwards.
constexpr float coinMass = 100;
// Pickups lie at fixed heights (rubies at -0.3 or 2.8, materials at -0.3)
// while the hero's body box starts at the ground line y = 0: their trigger
// circles reach further than their pictures so the hero's touch finds them.
constexpr float pickupReach = 0.55f;
constexpr float coinReach = 0.3f;

// The circle within which the hero takes a pickup, on the pickups' layer.
engine::CircleCollider& reach(engine::GameObject& pickup, float radius) {
    auto& circle = pickup.addComponent<engine::CircleCollider>(radius);
    // On PickupLayer the circle meets the hero's default layer but not the ground, the enemies'
    // bodies or other pickups.
    circle.setLayer(PickupLayer);
    return circle;
}

// Settings that look() copies field by field into a PickupLook; inner stays 1 unless a row gives
// it, as burst does.
struct Look {
    engine::Color fill, outline;
    float radius;
    int corners;
    float inner = 1;
};

const Look goldCoin{{255, 206, 64, 255}, {150, 96, 16, 255}, 0.2f, 12};
const Look rubyGem{{240, 60, 140, 255}, {110, 20, 60, 255}, 0.28f, 4};
const Look glow{{255, 240, 170, 70}, {255, 240, 170, 30}, 0.5f, 16};
const Look burst{{255, 255, 255, 220}, {255, 226, 122, 160}, 0.45f, 5, 0.45f};
const Look scrollBack{{90, 70, 160, 255}, {40, 30, 70, 255}, 0.34f, 4};
// Smaller than scrollBack (0.2 against 0.34) and given the next higher order by buildItem, so the
// back stays visible around it.
const Look scrollFront{{240, 230, 200, 255}, {120, 100, 60, 255}, 0.2f, 6};
const Look materialGem{{200, 200, 200, 255}, {50, 40, 30, 255}, 0.24f, 6};

// Adds the child that shows the collected amount, placed 0.3 above the pickup's centre.
NumberRise& amount(engine::GameObject& parent) {
    auto& rise = NumberRise::create(parent, "amount");
    rise.gameObject().transform().position = {0, 0.3f, 0};
    return rise;
}

PickupLook& look(engine::GameObject& object, const Look& l, int order) {
    auto& p = object.addComponent<PickupLook>();
    p.fill = l.fill;
    p.outline = l.outline;
    p.radius = l.radius;
    p.corners = l.corners;
    p.inner = l.inner;
    p.orderInLayer = order;
    return p;
}

// The twinkle over a coin or a ruby while it shows.
void glint(engine::GameObject& object, const engine::Renderer& picture) {
    auto& g = object.addComponent<Glint>();
    // Keeps a pointer to the picture, so both must live equally long; the callers put the glint on
    // the picture's own object. Its order is one higher, 7 over a coin's 6.
    g.over = &picture;
    g.orderInLayer = picture.orderInLayer + 1;
}

// Makes a named child with its own look, so a pickup can switch that picture on and off without
// touching its other parts.
engine::GameObject& part(engine::GameObject& parent, const char* name, const Look& l, int order,
                         bool active) {
    auto& child = parent.createChild(name);
    look(child, l, order);
    child.setActive(active);
    return child;
}

engine::AudioSource& sound(engine::GameObject& object, const char* clipName) {
    auto& source = object.addComponent<engine::AudioSource>();
    // Without a clip library service the source is still returned, only with no clip set, so
    // callers can take its address either way.
    if (const auto* library = object.scene().engine().service<engine::ClipLibrary>())
        source.setClip(library->find(clipName));
    return source;
}

// Leaves the coin hidden, frozen and untouchable; Coin::OnShow reverses each of these when it is
// thrown.
void buildCoin(engine::GameObject& parent, ListCoins& list, BattleTakings& takings, int index) {
    auto& object = parent.createChild("Coin" + std::to_string(index));
    auto& coin = object.addComponent<Coin>(takings);
    coin.rigid = &object.addComponent<engine::Body>();
    coin.rigid->mass = coinMass;
    coin.rigid->groundY = coinGroundY;
    // Held until OnShow unfreezes it, otherwise an unused coin would fall under gravity from the
    // start.
    coin.rigid->freeze();
    coin._sprite = &look(object, goldCoin, 6);
    coin._sprite->setEnabled(false);
    glint(object, *coin._sprite);
    coin.box = &reach(object, coinReach);
    coin.box->setEnabled(false);
    coin._audio = &sound(object, "coinPickup");
    coin._animator = &object.addComponent<engine::FrameAnimator>();
    // The pose function outlives this call, so it captures a pointer to the coin's transform by
    // value.
    engine::Transform* spin = &object.transform();
    coin._animator->addState("coinAnimation", {.duration = 0.8f, .loop = true, .pose = [spin](float t) {
                                                   // One cosine turn per 0.8 s loop: the width is 1 at
                                                   // t = 0, 0 at 0.2 and -1 at 0.4, then returns, which
                                                   // looks like a coin spinning upright.
                                                   spin->scale.x = std::cos(t / 0.8f * 6.2831853f);
                                               }});
    coin.eff = &part(object, "eff", burst, 7, false);
    coin.txtCoin = &amount(object);
    list.coins.push_back(&coin);
}

// Unlike a coin, the ruby's picture is a child, so the ruby object stays active with its collider
// enabled while glow, picture and burst start inactive.
RubyEat& buildRuby(engine::GameObject& parent, BattleTakings& takings, int index) {
    auto& object = parent.createChild("Ruby" + std::to_string(index));
    reach(object, pickupReach);
    sound(object, "rubyPickup");
    auto& ruby = object.addComponent<RubyEat>(takings);
    ruby.eff = &part(object, "eff", glow, 5, false);
    ruby._sprite = &part(object, "sprite", rubyGem, 6, false);
    // The glint sits on the picture's child and so is switched with it. part() always adds a
    // PickupLook, which makes the dereference valid.
    glint(*ruby._sprite, *ruby._sprite->getComponent<PickupLook>());
    ruby.effImpact = &part(object, "effImpact", burst, 7, false);
    ruby.number = &amount(object);
    return ruby;
}

MaterialItems& buildMaterial(engine::GameObject& parent, BattleTakings& takings, int index) {
    auto& object = parent.createChild("Material" + std::to_string(index));
    // The material's object stays active, so its collider and its picture are disabled one by one
    // to keep it out of play until dropped.
    reach(object, pickupReach).setEnabled(false);
    sound(object, "itemPickup");
    auto& material = object.addComponent<MaterialItems>(takings);
    material.effect = &part(object, "effect", glow, 5, false);
    material.spr = &look(object, materialGem, 6);
    material.spr->setEnabled(false);
    material.effectEat = &part(object, "effectEat", burst, 7, false);
    material.setNumber = &amount(object);
    return material;
}

// The whole object starts inactive, so the glow and both scroll pictures can stay active inside it
// and appear together once it is activated; only the impact burst waits for its own switch.
ItemsDrop& buildItem(engine::GameObject& parent, BattleTakings& takings, int index) {
    auto& object = parent.createChild("ItemDrop" + std::to_string(index));
    reach(object, pickupReach);
    auto& item = object.addComponent<ItemsDrop>(takings);
    item._audio = &sound(object, "itemPickup");
    item.eff = &part(object, "eff", glow, 5, true);
    item.imgColor = part(object, "color", scrollBack, 6, true).getComponent<PickupLook>();
    item.imgItem = part(object, "item", scrollFront, 7, true).getComponent<PickupLook>();
    item.impact = &part(object, "impact", burst, 8, false);
    object.setActive(false);
    return item;
}

}  // namespace

ListCoins& DropSets::build(engine::Scene& scene, GameManager& battle) {
    // The pool outlives scenes, so one from an earlier battle is kept and a new one is made only
    // when none is registered.
    if (!EnemiesPooling::instance) scene.createObject("EnemiesPooling").addComponent<EnemiesPooling>();
    auto& root = scene.createObject("Drops");
    auto& coinsRoot = root.createChild("Coins");
    auto& coins = coinsRoot.addComponent<ListCoins>();
    // Every pickup counts into this battle's takings.
    BattleTakings& takings = battle.takings;
    // Coins hang under their own root, which carries the ListCoins, while the other pickups are
    // direct children of Drops.
    for (int i = 0; i < coinCount; ++i) buildCoin(coinsRoot, coins, takings, i);
    for (int i = 0; i < rubyCount; ++i) battle._rubies.push_back(&buildRuby(root, takings, i));
    for (int i = 0; i < materialCount; ++i) battle._materials.push_back(&buildMaterial(root, takings, i));
    for (int i = 0; i < itemCount; ++i) battle._itemsDrop.push_back(&buildItem(root, takings, i));
    return coins;
}

}  // namespace game
