/*
 * Builds one table describing each species: its name, how to add its component, its skill clip
 * count, its extra boxes and the setters for its sounds. A lookup starts with
 * SpeciesTable::find(), whose result then answers findBox() and findSound(). The table is built on
 * first use and not changed afterwards. Only the husk has an extra build step, which creates its
 * shard.
 */
#include "game/battle/species/SpeciesTable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/drops/PickupLook.h"
#include "game/battle/enemies/EnemiesAnimationArmature.h"
#include "game/battle/species/Bogcrawler.h"
#include "game/battle/species/ChaosBoss.h"
#include "game/battle/species/Glacior.h"
#include "game/battle/species/Golemite.h"
#include "game/battle/species/HuskOverride.h"
#include "game/battle/species/HuskSkill.h"
#include "game/battle/species/Murkel.h"
#include "game/battle/species/ShieldMan.h"
#include "game/battle/species/ShieldManBoss.h"
#include "game/battle/species/SpearKnight.h"
#include "game/battle/species/Tyrannox.h"

namespace game {
namespace {

using Role = SpeciesBoxRole;
const char* const skillBox = EnemiesAnimationArmature::skillBoxName;

// A sound stored in a clip field of the species' own class.
template <class T>
SpeciesSound sound(const char* field, engine::ClipPtr T::*member) {
    // The setter remembers which member to fill and casts without a check, so it may only be given
    // an enemy of type T. The clip is moved into the field.
    return {field, [member](Enemies& enemy, engine::ClipPtr clip) {
                static_cast<T&>(enemy).*member = std::move(clip);
            }};
}

template <class T>
Species species(const char* name, int skillClips, std::vector<SpeciesBox> boxes,
                std::vector<SpeciesSound> sounds) {
    // The creating function has T built in, so a caller can add the right component knowing only
    // the table entry. The last field starts empty; makeTable() fills in a build step where one is
    // needed.
    return {name,
            [](engine::GameObject& root) -> Enemies& { return root.addComponent<T>(); },
            skillClips,
            std::move(boxes),
            std::move(sounds),
            {}};
}

// A sound of the husk's shard rather than of the husk itself.
SpeciesSound shardSound(const char* field, engine::ClipPtr HuskSkill::*member) {
    return {field, [member](Enemies& husk, engine::ClipPtr clip) {
                // Looks the shard up at the time of the call, so the shard must have been built
                // before its sounds are set. Without a shard or its HuskSkill the clip is dropped
                // and nothing else changes.
                engine::GameObject* shard = husk.gameObject().find(HuskOverride::skillName);
                if (auto* skill = shard ? shard->getComponent<HuskSkill>() : nullptr)
                    skill->*member = std::move(clip);
            }};
}

engine::GameObject& look(engine::GameObject& parent, const char* name, engine::Color fill,
                         engine::Color outline, float radius, int corners, float inner) {
    auto& o = parent.createChild(name);
    auto& l = o.addComponent<PickupLook>();
    l.fill = fill;
    l.outline = outline;
    l.radius = radius;
    l.corners = corners;
    l.inner = inner;
    // Returned so that the caller can go on with the new child, as buildShard() does to switch the
    // impact off.
    return o;
}

// The husk's shard: a violet splinter that bursts on impact.
void buildShard(engine::GameObject& root, const EnemyTemplate&) {
    // This name and the two child names below are the constants that HuskOverride and HuskSkill
    // search for when they bind their pointers.
    auto& shard = root.createChild(HuskOverride::skillName);
    shard.setTag("enemyAtt");
    shard.addComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
    shard.addComponent<engine::AudioSource>();
    shard.addComponent<HuskSkill>();
    look(shard, HuskSkill::bodyName, {200, 120, 255, 255}, {90, 30, 150, 220}, 0.32f, 5, 0.45f);
    look(shard, HuskSkill::impactName, {255, 190, 255, 230}, {150, 60, 200, 180}, 0.75f, 8, 0.35f)
        .setActive(false);
    // The shard has to start switched off: switching it on is what begins the hover and flight,
    // and HuskOverride does that after an attack.
    shard.setActive(false);
}

// Each entry's clip count has to fit what its class plays: Glacior uses skill, skill2 and skill3
// and so has 3, while Murkel plays none of them and has 0. Sound field names need to be unique
// only within one species; "hit1" appears in two.
std::vector<Species> makeTable() {
    std::vector<Species> table;
    table.push_back(
        species<Tyrannox>("Tyrannox", 2, {{skillBox, Role::Heavy}},
                          {sound("hit1", &Tyrannox::hit1), sound("audioSkill_1", &Tyrannox::audioSkill_1),
                           sound("audioSkill_2", &Tyrannox::audioSkill_2)}));
    table.push_back(species<Glacior>(
        "Glacior", 3, {{Glacior::circleBoxName, Role::Heavy}},
        {sound("audioExplosive", &Glacior::audioExplosive), sound("audioLaser", &Glacior::audioLaser),
         sound("audioCircle", &Glacior::audioCircle), sound("hit1", &Glacior::hit1),
         sound("hit2", &Glacior::hit2)}));
    // The box name comes from the class's own constant, the same one its onCreate() searches for,
    // so the table and the class cannot drift apart.
    table.push_back(species<SpearKnight>(
        "SpearKnight", 3, {{SpearKnight::boxRotationName, Role::Strike}, {skillBox, Role::Heavy}},
        {sound("_audioRotation", &SpearKnight::_audioRotation),
         sound("_audioLighting", &SpearKnight::_audioLighting),
         sound("_audioSkill", &SpearKnight::_audioSkill)}));
    table.push_back(species<ShieldManBoss>("ShieldManBoss", 1, {{skillBox, Role::Rush}},
                                           {sound("_audioSkill", &ShieldManBoss::_audioSkill)}));
    table.push_back(species<ShieldMan>("ShieldMan", 0, {}, {}));
    table.push_back(species<ChaosBoss>("ChaosBoss", 1, {{skillBox, Role::Heavy}},
                                       {sound("audioSkill", &ChaosBoss::audioSkill)}));
    table.push_back(species<Bogcrawler>("Bogcrawler", 1, {{skillBox, Role::Strike}},
                                        {sound("_audioSkill", &Bogcrawler::_audioSkill)}));
    Species husk = species<HuskOverride>("HuskOverride", 0, {},
                                         {shardSound("audio_loop", &HuskSkill::audio_loop),
                                          shardSound("audio_impact", &HuskSkill::audio_impact)});
    // Set before the entry is moved into the table, since the local husk must not be relied on
    // after the move.
    husk.build = buildShard;
    table.push_back(std::move(husk));
    table.push_back(species<Golemite>(
        "Golemite", 1, {{skillBox, Role::Heavy}},
        {sound("audioSkill", &Golemite::audioSkill), sound("audioImpact", &Golemite::audioImpact)}));
    table.push_back(species<Murkel>("Murkel", 0, {}, {}));
    return table;
}

const std::vector<Species>& table() {
    // A static local is built once, on the first call, and lives until the program ends. Pointers
    // returned by the lookups therefore stay valid, and callers must not free them.
    static const std::vector<Species> built = makeTable();
    return built;
}

}  // namespace

// Returns a pointer into this entry, or null when the species lists no box of that name.
const SpeciesBox* Species::findBox(const std::string& box) const {
    for (const auto& b : boxes)
        if (b.name == box) return &b;
    return nullptr;
}

const SpeciesSound* Species::findSound(const std::string& field) const {
    for (const auto& s : sounds)
        if (s.field == field) return &s;
    return nullptr;
}

// Names must match exactly, including case, so "ShieldMan" never finds "ShieldManBoss". An unknown
// name gives null, which the caller has to check.
const Species* SpeciesTable::find(const std::string& name) {
    for (const auto& s : table())
        if (s.name == name) return &s;
    return nullptr;
}

// Copies the names in table order, so the caller may change the list freely.
std::vector<std::string> SpeciesTable::names() {
    std::vector<std::string> out;
    for (const auto& s : table()) out.push_back(s.name);
    return out;
}

}  // namespace game
