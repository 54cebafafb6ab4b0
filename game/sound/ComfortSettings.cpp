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

std::string storeKey(const char* action) {
    return std::string(ComfortSettings::actionKeyPrefix) + action;
}

bool usableKeyName(const std::string& key) {
    return !key.empty() && key.size() <= ComfortSettings::maxKeyName;
}

}  // namespace

ComfortSettings& ComfortSettings::current() {
    return SessionValue<ComfortSettings>::get();
}

ComfortSettings::ComfortSettings(engine::PrefStore& store, engine::Input& input, engine::TextScale& textScale,
                                 engine::Signal<>& changed)
    : store_(store), input_(input), textScale_(textScale), changed_(changed) {
    apply();
}

bool ComfortSettings::flag(const char* name, bool fallback) const {
    if (store_.kindOf(name) != engine::PrefStore::Kind::Int) return fallback;
    const int value = store_.getInt(name);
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

bool ComfortSettings::storedKeysValid() const {
    std::set<std::string> taken;
    for (const auto& action : BattleActions::table) {
        const std::string name = storeKey(action.name);
        const auto kind = store_.kindOf(name);
        if (!kind) {
            if (!taken.insert(action.key).second) return false;
            continue;
        }
        if (*kind != engine::PrefStore::Kind::String) return false;
        const std::string key = store_.getString(name);
        if (!usableKeyName(key) || !taken.insert(key).second) return false;
    }
    return true;
}

std::string ComfortSettings::key(const std::string& action) const {
    const BattleActions::Action* row = BattleActions::find(action);
    if (!row) return {};
    if (!storedKeysValid()) return row->key;
    return store_.getString(storeKey(row->name), row->key);
}

bool ComfortSettings::rebind(const std::string& action, const std::string& key) {
    const BattleActions::Action* row = BattleActions::find(action);
    if (!row || !usableKeyName(key)) return false;
    // The whole table as it reads now, written back whole: a table read as
    // the default one is stored as it was shown.
    std::vector<std::string> keys;
    for (const auto& other : BattleActions::table) keys.push_back(this->key(other.name));
    const std::string old = this->key(action);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (BattleActions::table[i].name == action)
            keys[i] = key;
        else if (keys[i] == key)
            keys[i] = old;
        store_.setString(storeKey(BattleActions::table[i].name), keys[i]);
    }
    stored();
    return true;
}

void ComfortSettings::resetKeys() {
    for (const auto& action : BattleActions::table) store_.deleteKey(storeKey(action.name));
    stored();
}

void ComfortSettings::apply() {
    textScale_.factor = textScale();
    input_.clearBindings();
    for (const auto& action : BattleActions::table) {
        input_.bind(key(action.name), action.name);
        for (const char* pad : action.pads)
            if (pad) input_.bind(pad, action.name);
    }
}

void ComfortSettings::stored() {
    apply();
    changed_();
}

}  // namespace game
