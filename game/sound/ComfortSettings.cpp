/*
 * Reads and writes the player's comfort options and battle bindings in the preference store and
 * passes them on to the input and text scale. Reads go to the store each time and fall back to
 * defaults when a stored value makes no sense. Each change is written first; stored() then applies
 * the whole state again and raises the changed signal. Keyboard and gamepad share the same code,
 * with a Column describing how the two differ.
 */
#include "game/sound/ComfortSettings.h"

#include <set>
#include <vector>

#include "engine/core/Input.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/TextScale.h"
#include "game/data/SessionValue.h"
#include "game/sound/BattleActions.h"

namespace game {
namespace {

// Names starting with "Gamepad" are refused, so a pad button cannot end up in the keyboard table.
bool usableKeyName(const std::string& key) {
    return !key.empty() && key.size() <= ComfortSettings::maxKeyName && !BattleActions::isGamepad(key);
}

bool usablePadButton(const std::string& button) {
    // Only listed buttons pass; a stick direction such as "GamepadStickLeft" is not among them and
    // cannot be assigned.
    return BattleActions::findPad(button) != nullptr;
}

}  // namespace

/// One of an action's bindings: where it is stored, its default in the
/// action table and the names it may take.
struct ComfortSettings::Column {
    const char* prefix;
    // Pointer to the member of Action that holds the default, so one loop can read either the key
    // or the pad name of a row.
    const char* BattleActions::Action::*fallback;
    bool (*usable)(const std::string& name);

    std::string storeKey(const BattleActions::Action& action) const {
        return prefix + std::string(action.name);
    }
};

const ComfortSettings::Column& ComfortSettings::column(Device device) {
    // Both columns are built once, on first use, and live on, so the returned reference stays
    // valid.
    static const Column keys{actionKeyPrefix, &BattleActions::Action::key, usableKeyName};
    static const Column pads{actionPadPrefix, &BattleActions::Action::pad, usablePadButton};
    return device == Device::Pad ? pads : keys;
}

ComfortSettings& ComfortSettings::current() {
    return SessionValue<ComfortSettings>::get();
}

ComfortSettings::ComfortSettings(engine::PrefStore& store, engine::Input& input, engine::TextScale& textScale,
                                 engine::Signal<>& changed)
    : store_(store), input_(input), textScale_(textScale), changed_(changed) {
    apply();
}

bool ComfortSettings::flag(const char* name, bool fallback) const {
    // A missing entry has no kind and so differs from Int as well, which leads to the fallback.
    if (store_.kindOf(name) != engine::PrefStore::Kind::Int) return fallback;
    const int value = store_.getInt(name);
    // Only 0 and 1 count as an answer: a stored 2 gives the fallback, not true.
    return value == 0 || value == 1 ? value == 1 : fallback;
}

void ComfortSettings::setFlag(const char* name, bool on) {
    store_.setInt(name, on ? 1 : 0);
    stored();
}

bool ComfortSettings::screenShake() const {
    return flag(shakeKey, true);
}

bool ComfortSettings::hitFlashes() const {
    return flag(flashesKey, true);
}

bool ComfortSettings::holdToAttack() const {
    return flag(holdAttackKey, true);
}

ComfortSettings::TextSize ComfortSettings::textSize() const {
    // The size is stored as a flag, 1 for large, so a missing or odd value means normal text.
    return flag(textSizeKey, false) ? TextSize::Large : TextSize::Normal;
}

float ComfortSettings::textScale() const {
    return textSize() == TextSize::Large ? largeTextScale : 1.f;
}

void ComfortSettings::setScreenShake(bool on) {
    setFlag(shakeKey, on);
}

void ComfortSettings::setHitFlashes(bool on) {
    setFlag(flashesKey, on);
}

void ComfortSettings::setHoldToAttack(bool on) {
    setFlag(holdAttackKey, on);
}

void ComfortSettings::setTextSize(TextSize size) {
    setFlag(textSizeKey, size == TextSize::Large);
}

// Judges one device's table as a whole: each name must be usable and belong to one action only. An
// action without an entry takes part with its default. If "Attack" is stored as "V" and "Skill1"
// has no entry, the default "V" of "Skill1" clashes and the table is invalid.
bool ComfortSettings::storedTableValid(const Column& column) const {
    std::set<std::string> taken;
    for (const auto& action : BattleActions::table) {
        const std::string name = column.storeKey(action);
        const auto kind = store_.kindOf(name);
        if (!kind) {
            if (!taken.insert(action.*column.fallback).second) return false;
            continue;
        }
        if (*kind != engine::PrefStore::Kind::String) return false;
        const std::string value = store_.getString(name);
        if (!column.usable(value) || !taken.insert(value).second) return false;
    }
    return true;
}

std::string ComfortSettings::binding(Device device, const std::string& action) const {
    const BattleActions::Action* row = BattleActions::find(action);
    if (!row) return {};
    const Column& from = column(device);
    const char* fallback = row->*from.fallback;
    // One bad entry sends every action of this device back to its default, because mixing stored
    // and default names could give two actions the same key.
    if (!storedTableValid(from)) return fallback;
    return store_.getString(from.storeKey(*row), fallback);
}

// Gives the action its new name and hands its old one to whichever action held the new one, so no
// name is used twice. With the defaults, moving "Jump" to "Space" leaves "Attack" on "Up". An
// unknown action or unusable name changes nothing and returns false.
bool ComfortSettings::rebind(Device device, const std::string& action, const std::string& name) {
    const Column& to = column(device);
    if (!BattleActions::find(action) || !to.usable(name)) return false;
    // The whole table as it reads now, written back whole: a table read as
    // the default one is stored as it was shown.
    std::vector<std::string> names;
    for (const auto& other : BattleActions::table) names.push_back(binding(device, other.name));
    // Read before the first write below, since binding() judges the stored table and would see it
    // half changed.
    const std::string old = binding(device, action);
    for (size_t i = 0; i < names.size(); ++i) {
        if (BattleActions::table[i].name == action)
            names[i] = name;
        else if (names[i] == name)
            names[i] = old;
        store_.setString(to.storeKey(BattleActions::table[i]), names[i]);
    }
    stored();
    return true;
}

void ComfortSettings::resetKeys() {
    // Deleting the entries is enough: an action without one reads as its default.
    for (const Device device : {Device::Keyboard, Device::Pad})
        for (const auto& action : BattleActions::table) store_.deleteKey(column(device).storeKey(action));
    stored();
}

void ComfortSettings::apply() {
    textScale_.factor = textScale();
    // Old bindings are cleared first, or a key given up in a rebind would still fire its former
    // action.
    input_.clearBindings();
    for (const auto& action : BattleActions::table) {
        input_.bind(key(action.name), action.name);
        input_.bind(binding(Device::Pad, action.name), action.name);
        // The stick direction is bound whatever button the player chose, so walking by stick
        // survives a rebind.
        if (action.stick) input_.bind(action.stick, action.name);
    }
}

void ComfortSettings::stored() {
    // Applied before the signal, so listeners find the input and text scale already up to date.
    // The constructor calls apply() alone and raises no signal.
    apply();
    changed_();
}

}  // namespace game
