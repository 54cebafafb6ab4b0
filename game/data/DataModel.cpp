#include "game/data/DataModel.h"

#include "engine/core/Log.h"
#include "game/data/Prefs.h"

namespace game {

void DataModel::save() { Prefs::store().setString(storageKey(), toJson()); }

void DataModel::loadFromPref() {
    auto& store = Prefs::store();
    const std::string key = storageKey();
    const std::string stored = store.getString(key);
    if (!stored.empty()) {
        if (fromJson(stored)) return;
        // Keep the unreadable text for a developer to recover by hand; the
        // rest of the save is untouched.
        const std::string aside = key + ".corrupt";
        engine::Log::error("stored " + key + " is not valid JSON; kept under " + aside +
                           " and started from the first-run state");
        store.setString(aside, stored);
    }
    initFirstTime();
    save();
}

void reportWrongMembers(std::string_view key, const std::vector<std::string>& members) {
    for (const auto& member : members)
        engine::Log::error("stored " + std::string(key) + "." + member + " has the wrong type; kept its current value");
}

}  // namespace game
