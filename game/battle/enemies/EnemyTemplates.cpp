/*
 * Turns designer files into enemies in two stages. Loading reads one file per row of the kind
 * table, checks it against the species, sound clips and rig it names, and keeps the result as
 * plain data. Instantiating builds a kind's object tree when an engine first asks for it, then
 * copies that tree for each enemy. The built trees sit in a scene held as an engine service, keyed
 * by kind name. Building does lookups without testing them, so it depends on the checks having
 * passed, and the checks in turn depend on ContentLoader::fail not returning.
 */
#include "game/battle/enemies/EnemyTemplates.h"

#include <map>
#include <memory>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/RigCache.h"
#include "engine/anim/RigLoader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/ContactLayers.h"
#include "game/battle/drops/PickupLook.h"
#include "game/battle/drops/ScoreEffect.h"
#include "game/battle/enemies/BoxTriggerEvent.h"
#include "game/battle/enemies/Enemies.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/enemies/EnemyTemplate.h"
#include "game/battle/scenery/HitFlash.h"
#include "game/battle/species/ShieldManBox.h"
#include "game/battle/species/SpeciesTable.h"
#include "game/data/ContentLoader.h"
#include "game/data/EnemiesDefine.h"
#include "game/effects/NumberRise.h"
#include "game/sound/GameClips.h"

namespace game {
namespace {

// The events every attack clip must carry for the base behaviour to run.
const char* const attackEvents[] = {"done", "box_enable", "box_disable", "control"};
// Numbers that can rise at once over one enemy, per ring.
constexpr int numbersPerRing = 4;
// World units an enemy's boxes and places reach from its origin (the screen is about 18 wide).
constexpr float maxReach = 20;
constexpr float maxScale = 10;
constexpr float maxEffectSeconds = 10;

bool hasEvent(const engine::RigClip& clip, const std::string& name) {
    for (const auto& e : clip.events)
        if (e.name == name) return true;
    return false;
}

// A species' skill clip must hand the enemy back: a new decision and idle.
void checkSkillClips(const std::string& file, const EnemyTemplate& t, const Species& species,
                     const engine::Rig& rig) {
    // The order matters: skillClips is a count from the front, so 2 checks clipSkill and
    // clipSkill2 and ignores clipSkill3. The count indexes this array and must not exceed 3.
    const std::pair<const char*, const std::string*> fields[] = {
        {"clipSkill", &t.clipSkill}, {"clipSkill2", &t.clipSkill2}, {"clipSkill3", &t.clipSkill3}};
    for (int i = 0; i < species.skillClips; ++i) {
        const auto& [field, clip] = fields[i];
        const engine::RigClip* found = rig.findClip(*clip);
        if (!found)
            ContentLoader::fail(file,
                                std::string(field) + " \"" + *clip + "\": not in rig \"" + t.rig + "\"");
        // Enemies::control() runs on "control", and "done" returns the art to idle and makes the
        // enemy hittable again. A skill clip without them would leave the enemy stuck after its
        // skill. `found` is dereferenced here, so the null case must have ended above.
        for (const char* name : {"control", "done"})
            if (!hasEvent(*found, name))
                ContentLoader::fail(file,
                                    std::string(field) + " \"" + *clip + "\": no event \"" + name + "\"");
    }
}

// The presence loop comes first so that the at() lookup of the attack clip below finds its entry.
// Only the attack clip is searched for events here; skill clips have their own check, which needs
// the species.
void checkClips(const std::string& file, const EnemyTemplate& t, const engine::Rig& rig) {
    for (const std::string* clip : {&t.clipIdle, &t.clipMove, &t.clipAttack, &t.clipDie, &t.clipHit})
        if (!rig.clips.count(*clip))
            ContentLoader::fail(file, "clip \"" + *clip + "\": not in rig \"" + t.rig + "\"");
    for (const char* name : attackEvents)
        if (!hasEvent(rig.clips.at(t.clipAttack), name))
            ContentLoader::fail(file, "clipAttack \"" + t.clipAttack + "\": no event \"" + name + "\"");
    // "default" passes without being listed by the rig, which matches buildArt: it calls setSkin
    // for other names only.
    bool skin = t.skin == "default";
    for (const auto& s : rig.skinNames) skin = skin || s == t.skin;
    if (!skin) ContentLoader::fail(file, "skin \"" + t.skin + "\": not in rig \"" + t.rig + "\"");
}

// Searches the recipe list rather than an engine's ClipLibrary, so names can be checked while
// loading, where no engine is at hand.
bool isSoundClip(const std::string& name) {
    for (const auto& recipe : effectClips())
        if (name == recipe.name) return true;
    return false;
}

void checkSound(const std::string& file, const std::string& field, const std::string& clip) {
    if (!isSoundClip(clip)) ContentLoader::fail(file, field + " \"" + clip + "\": no such sound clip");
}

// The species named by the file, its sounds and its boxes; null for the plain enemy.
const Species* checkSpecies(const std::string& file, const EnemyTemplate& t) {
    // build() reads `sounds` and `boxes` only when there is a species, so entries given to a plain
    // enemy would be dropped silently; they are refused instead.
    if (t.species.empty()) {
        if (!t.sounds.empty()) ContentLoader::fail(file, "sounds: only a species has sounds of its own");
        if (!t.boxes.empty()) ContentLoader::fail(file, "boxes: only a species has boxes of its own");
        return nullptr;
    }
    const Species* species = SpeciesTable::find(t.species);
    if (!species) {
        std::string known;
        for (const std::string& name : SpeciesTable::names()) known += (known.empty() ? "" : ", ") + name;
        ContentLoader::fail(file, "species \"" + t.species + "\": no such species (" + known + ")");
    }
    for (size_t i = 0; i < t.sounds.size(); ++i) {
        // Zero-based path of the entry for the message: a bad clip in the second sound is reported
        // as "sounds[1].clip".
        const std::string where = "sounds[" + std::to_string(i) + "]";
        if (!species->findSound(t.sounds[i].field))
            ContentLoader::fail(file,
                                where + ".field \"" + t.sounds[i].field + "\": not a sound of " + t.species);
        checkSound(file, where + ".clip", t.sounds[i].clip);
    }
    // Names unknown to the species are refused here, which is what lets buildSpeciesBoxes use the
    // result of findBox() without a null test.
    for (size_t i = 0; i < t.boxes.size(); ++i) {
        const TemplateBox& box = t.boxes[i];
        const std::string where = "boxes[" + std::to_string(i) + "]";
        if (!species->findBox(box.name))
            ContentLoader::fail(file, where + ".name \"" + box.name + "\": not a box of " + t.species);
        if (box.width <= 0 || box.height <= 0) ContentLoader::fail(file, where + ": sizes must be above 0");
    }
    // The reverse of the loop above: each box the species lists must also be in the file, since
    // its clips and routines switch boxes by name.
    for (const SpeciesBox& needed : species->boxes) {
        bool found = false;
        for (const TemplateBox& box : t.boxes) found = found || box.name == needed.name;
        if (!found)
            ContentLoader::fail(file, "boxes: " + t.species + " needs the box \"" + needed.name + "\"");
    }
    return species;
}

// Sizes and places within a few screens of the enemy, times within seconds.
void checkRanges(const std::string& file, const EnemyTemplate& t) {
    // These share one range, symmetric because offsets may be negative. The sizes among them were
    // already required to be above 0, so for them only the upper limit adds anything. distanceMin
    // is absent because checkTemplate holds it between 0 and distanceMax.
    const std::pair<const char*, float> places[] = {
        {"posYBefore", t.posYBefore},       {"fallY", t.fallY},
        {"distanceMax", t.distanceMax},     {"hurtCenterY", t.hurtCenterY},
        {"attackCenterX", t.attackCenterX}, {"attackCenterY", t.attackCenterY},
        {"hurtWidth", t.hurtWidth},         {"hurtHeight", t.hurtHeight},
        {"attackWidth", t.attackWidth},     {"attackHeight", t.attackHeight}};
    for (const auto& [field, value] : places) ContentLoader::range(file, field, value, -maxReach, maxReach);
    ContentLoader::range(file, "scale", t.scale, 0, maxScale);
    ContentLoader::range(file, "timeDelayEffect", t.timeDelayEffect, 0, maxEffectSeconds);
    ContentLoader::range(file, "timeDestroyEffect", t.timeDestroyEffect, 0, maxEffectSeconds);
    for (size_t i = 0; i < t.boxes.size(); ++i) {
        const TemplateBox& b = t.boxes[i];
        const std::string where = "boxes[" + std::to_string(i) + "].";
        for (const auto& [field, value] : {std::pair<const char*, float>{"width", b.width},
                                           {"height", b.height},
                                           {"centerX", b.centerX},
                                           {"centerY", b.centerY}})
            ContentLoader::range(file, where + field, value, -maxReach, maxReach);
    }
}

// Runs from the file's own values to what they refer to: numbers, sounds, species, then the rig.
// The species found on the way is kept because it tells how many skill clips the rig must supply.
void checkTemplate(const std::string& file, const std::string& kind, const EnemyTemplate& t,
                   const ContentLoader& loader) {
    // The file is chosen by the row's name, but find() and the built trees are keyed by the name
    // inside it, so the two must agree.
    if (t.name != kind) ContentLoader::fail(file, "name \"" + t.name + "\": must be \"" + kind + "\"");
    // The attack window is open at both ends, so equal distances would leave it empty; the
    // defaults 0.5 and 2 pass. Written as a negation, the test also refuses NaN, for which every
    // comparison here is false.
    if (!(t.distanceMin >= 0 && t.distanceMin < t.distanceMax))
        ContentLoader::fail(file, "distanceMin/distanceMax: needs 0 <= distanceMin < distanceMax");
    if (t.scale <= 0) ContentLoader::fail(file, "scale: must be above 0");
    if (t.hurtWidth <= 0 || t.hurtHeight <= 0 || t.attackWidth <= 0 || t.attackHeight <= 0)
        ContentLoader::fail(file, "boxes: sizes must be above 0");
    checkRanges(file, t);
    checkSound(file, "audioAttack", t.audioAttack);
    checkSound(file, "audioDie", t.audioDie);
    const Species* species = checkSpecies(file, t);
    // Asked before loading, so that a misspelt rig is reported against this enemy's file and
    // field.
    if (!loader.has("rigs/" + t.rig + ".json"))
        ContentLoader::fail(file, "rig \"" + t.rig + "\": no such rig in rigs/");
    const std::shared_ptr<const engine::Rig> rig = loader.rig(t.rig);
    checkClips(file, t, *rig);
    if (species) checkSkillClips(file, t, *species, *rig);
}

// The dormant scene holding the built templates of one engine.
struct TemplateScene {
    explicit TemplateScene(engine::Engine& engine) : scene(engine, "EnemyTemplates", true) {}
    engine::Scene scene;
    // Kind name to the root of its built tree. The objects are created in `scene`; build() adds an
    // entry only once the tree is complete.
    std::map<std::string, engine::GameObject*> roots;
};

// Null when the engine has no ClipLibrary, so templates can still be built there, with null clips.
engine::ClipPtr clip(engine::Engine& engine, const std::string& name) {
    const auto* library = engine.service<engine::ClipLibrary>();
    return library ? library->find(name) : nullptr;
}

// The scale is set on the Art child alone. Boxes, effects and numbers hang from the root and keep
// the sizes in the file: with scale 2 the drawing doubles while a hurtWidth of 1 stays 1. A kind
// drawn larger needs its boxes enlarged by hand.
void buildArt(engine::GameObject& root, const EnemyTemplate& t, engine::Engine& engine) {
    auto& art = root.createChild("Art");
    art.transform().scale = {t.scale, t.scale, 1};
    auto& skeleton = art.addComponent<engine::SkeletonAnimation>();
    // Without a RigCache the skeleton is left with no rig or skin. The skin is chosen after the
    // rig it belongs to.
    if (auto* rigs = engine.service<engine::RigCache>()) {
        skeleton.setRig(rigs->get(t.rig));
        if (t.skin != "default") skeleton.setSkin(t.skin);
    }
    art.addComponent<HitFlash>().orderInLayer = skeleton.orderInLayer;
    auto& anim = art.addComponent<EnemiesAnimationArmature>();
    anim.idle = t.clipIdle;
    anim.move = t.clipMove;
    anim.attack = t.clipAttack;
    anim.die = t.clipDie;
    anim.hit = t.clipHit;
    anim.skill = t.clipSkill;
    anim.skill2 = t.clipSkill2;
    anim.skill3 = t.clipSkill3;
}

void buildBoxes(engine::GameObject& root, const EnemyTemplate& t) {
    // The centre is measured from the root's origin: the default height 1.6 centred at 0.8 covers
    // 0 to 1.6, from the feet to the top of the head.
    root.addComponent<engine::BoxCollider>(engine::Vec2{t.hurtWidth, t.hurtHeight},
                                           engine::Vec2{0, t.hurtCenterY})
        .setLayer(EnemyBodyLayer);
    // The armature on Art binds this box by name, searching from its own object up through the
    // parents, so the box is found as a child of the root. Renaming it here alone would leave
    // boxFake null and the attack without a box.
    auto& box = root.createChild(EnemiesAnimationArmature::boxName);
    box.setTag("enemyAtt");
    box.addComponent<engine::BoxCollider>(engine::Vec2{t.attackWidth, t.attackHeight},
                                          engine::Vec2{t.attackCenterX, t.attackCenterY});
    box.addComponent<BoxTriggerEvent>();
    // Starts closed. The clip's "box_enable" opens it, and "box_disable" or the start of another
    // clip closes it.
    box.setActive(false);
}

// The species' own boxes, switched by its clips and routines.
void buildSpeciesBoxes(engine::GameObject& root, const EnemyTemplate& t, const Species& species) {
    for (const TemplateBox& b : t.boxes) {
        auto& box = root.createChild(b.name);
        box.setTag("enemyAtt");
        box.addComponent<engine::BoxCollider>(engine::Vec2{b.width, b.height},
                                              engine::Vec2{b.centerX, b.centerY});
        // The role picks the handler: Rush gets a ShieldManBox, the others a BoxTriggerEvent whose
        // is_Skill is true for Heavy alone.
        const SpeciesBoxRole role = species.findBox(b.name)->role;
        if (role == SpeciesBoxRole::Rush)
            box.addComponent<ShieldManBox>();
        else
            box.addComponent<BoxTriggerEvent>().is_Skill = role == SpeciesBoxRole::Heavy;
        box.setActive(false);
    }
}

// A star at the attack box for the swing and a smaller one for hit sparks.
void buildEffects(engine::GameObject& root, const EnemyTemplate& t) {
    auto& slash = root.createChild(Enemies::attEffectName);
    slash.transform().position = {t.attackCenterX, t.attackCenterY, 0};
    auto& slashLook = slash.addComponent<PickupLook>();
    slashLook.fill = {255, 255, 255, 200};
    slashLook.outline = {150, 210, 255, 140};
    // Sized from the attack box: a height of 1 gives a radius of 0.45, a star 0.9 across that just
    // fits inside it.
    slashLook.radius = t.attackHeight * 0.45f;
    slashLook.corners = 4;
    slashLook.inner = 0.3f;
    slash.setActive(false);
    auto& spark = root.createChild(Enemies::hitSparkName);
    spark.transform().position = {0, t.hurtCenterY, 0};
    auto& sparkLook = spark.addComponent<PickupLook>();
    sparkLook.fill = {255, 226, 122, 230};
    sparkLook.outline = {255, 154, 58, 180};
    sparkLook.radius = 0.35f;
    sparkLook.corners = 6;
    sparkLook.inner = 0.4f;
    spark.setActive(false);
}

// Rings of floating numbers above the head: ordinary hits and critical ones.
void buildNumbers(engine::GameObject& root, const EnemyTemplate& t) {
    for (const char* name : {Enemies::hitNumbersName, Enemies::critNumbersName}) {
        auto& ring = root.createChild(name);
        // Sits 0.1 above the top of the hurt box: with the defaults, 0.8 + 1.6 / 2 + 0.1 = 1.7.
        ring.transform().position = {0, t.hurtCenterY + t.hurtHeight / 2 + 0.1f, 0};
        ring.addComponent<ScoreEffect>();
        for (int i = 0; i < numbersPerRing; ++i) NumberRise::create(ring, "number");
    }
}

// Assembles the whole tree from checked data and registers it last. The names given to the
// children are the ones Enemies and the armature bind by when a copy is created, so they must stay
// in step with those classes.
engine::GameObject& build(TemplateScene& holder, const EnemyTemplate& t) {
    engine::Engine& engine = holder.scene.engine();
    engine::GameObject& root = holder.scene.createObject(t.name);
    root.setTag("enemy");
    root.transform().position = {0, t.posYBefore, 0};
    const Species* species = t.species.empty() ? nullptr : SpeciesTable::find(t.species);
    // A species adds its own component and hands it back as an Enemies, so the settings below
    // serve both cases.
    Enemies& enemy = species ? species->add(root) : root.addComponent<Enemies>();
    enemy.code = t.name;
    enemy._name = t.name;
    enemy.distanceMin = t.distanceMin;
    enemy.distanceMax = t.distanceMax;
    enemy.posYBefore = t.posYBefore;
    enemy.addRigibodyWhenDie = t.addRigibodyWhenDie;
    enemy.fallY = t.fallY;
    enemy.timeDelayEffect = t.timeDelayEffect;
    enemy.timeDestroyEffect = t.timeDestroyEffect;
    // Filled by position: avoidSkill first, then hadFightsback, as ListSkill declares them. Both
    // are bool, so reordering that struct would swap the reactions without an error.
    enemy._listSkill = {t.avoidSkill, t.hadFightsback};
    enemy.audioAttack = clip(engine, t.audioAttack);
    enemy.audioDie = clip(engine, t.audioDie);
    root.addComponent<engine::AudioSource>();
    // The hit flash: a short state the art's renderer reads as a tint.
    root.addComponent<engine::FrameAnimator>().addState(HitFlash::stateName, {.duration = HitFlash::seconds});
    buildBoxes(root, t);
    if (species) {
        buildSpeciesBoxes(root, t, *species);
        // Optional step for parts the file does not describe. It runs after the hurt, attack and
        // species boxes exist, but before the art, effects and numbers, so it cannot look those
        // up.
        if (species->build) species->build(root, t);
        for (const TemplateSound& s : t.sounds) species->findSound(s.field)->set(enemy, clip(engine, s.clip));
    }
    buildArt(root, t, engine);
    buildEffects(root, t);
    buildNumbers(root, t);
    holder.roots[t.name] = &root;
    return root;
}

// One holder per engine, made on first use and kept as a service, so later calls with the same
// engine share the trees already built.
TemplateScene& templatesOf(engine::Engine& engine) {
    if (auto* held = engine.service<TemplateScene>()) return *held;
    engine.provide(std::make_shared<TemplateScene>(engine));
    return *engine.service<TemplateScene>();
}

}  // namespace

EnemyTemplates::EnemyTemplates() = default;
EnemyTemplates::~EnemyTemplates() = default;

// The pointer leads into templates_ and is good only until the next loadContent() replaces that
// list. An unknown name gives null.
const EnemyTemplate* EnemyTemplates::find(const std::string& name) const {
    for (const auto& t : templates_)
        if (t.name == name) return &t;
    return nullptr;
}

void EnemyTemplates::loadContent(const ContentLoader& loader, const EnemiesDefine& table) {
    // Collected apart and moved in at the end, so the list in use is replaced only after every row
    // has loaded and passed its checks.
    std::vector<EnemyTemplate> read;
    for (const EnemyDefine& row : table.list) {
        const std::string file = "battle/enemies/" + row._name + ".json";
        // A new object for each row, so no value from one kind's file carries over into the next.
        EnemyTemplate t;
        loader.load(file, t);
        checkTemplate(file, row._name, t, loader);
        read.push_back(std::move(t));
    }
    templates_ = std::move(read);
}

bool EnemyTemplates::has(const std::string& name) const {
    return find(name) != nullptr;
}

std::vector<std::string> EnemyTemplates::names() const {
    std::vector<std::string> out;
    for (const auto& t : templates_) out.push_back(t.name);
    return out;
}

// Returns null for a kind that was not loaded. The first request for a kind in an engine pays for
// building its tree; later ones only copy it. The template stays in its own scene, and the copy is
// created in `scene`.
Enemies* EnemyTemplates::instantiate(const std::string& name, engine::Scene& scene) const {
    const EnemyTemplate* t = find(name);
    if (!t) return nullptr;
    TemplateScene& holder = templatesOf(scene.engine());
    auto it = holder.roots.find(name);
    engine::GameObject& templ = it != holder.roots.end() ? *it->second : build(holder, *t);
    // Done before copying and on each call, so a newly built tree and one found in the holder are
    // copied in the same inactive state.
    templ.setActive(false);
    engine::GameObject& copy = scene.instantiate(templ);
    return copy.getComponent<Enemies>();
}

}  // namespace game
