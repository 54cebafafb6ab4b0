#include "game/data/DataModel.h"

#include "engine/core/Log.h"
#include "game/data/GameError.h"
#include "game/data/Prefs.h"

namespace game {
namespace {

/// The first of "<key>.corrupt", "<key>.corrupt-2", ... that holds nothing.
std::string freeAsideKey(const engine::PrefStore& store, const std::string& key) {
    std::string aside = key + ".corrupt";
    for (int n = 2; store.hasKey(aside); ++n) aside = key + ".corrupt-" + std::to_string(n);
    return aside;
}

/// Kept copies fill the save up to half the size the store reads back; the
/// other half stays for the models' own saves, which start-up makes before
/// anyone could clear the copies by hand.
constexpr std::size_t roomForKeptCopies = engine::PrefStore::maxFileSize / 2;

/// Keeps the rejected copy of `key` for a developer to recover by hand and
/// says where. A save without room for one more copy drops it instead: the
/// game must start all the same.
std::string keepAside(engine::PrefStore& store, const std::string& key) {
    std::string copy = store.formatted(key);
    if (store.fileSize() + copy.size() > roomForKeptCopies)
        return "not kept, the save has no room for another copy,";
    const std::string aside = freeAsideKey(store, key);
    store.setString(aside, std::move(copy));
    return "kept under " + aside + " and";
}

}  // namespace

void DataModel::save() {
    auto& store = Prefs::store();
    try {
        store.setString(storageKey(), toJson());
    } catch (const engine::PrefStore::TooLarge&) {
        // The store could not read such a file back: the change is undone
        // and refused, the stored copy stays the player's save.
        if (store.hasKey(storageKey())) fromJson(store.getString(storageKey()));
        throw GameError("SAVE_TOO_LARGE");
    }
}

std::string DataModel::readStored(const std::string& text, const std::string& shipped,
                                  const GameAssets& content, bool& completed) {
    std::vector<std::string> wrong;
    completed = false;
    // An empty text is a write that lost its data, not a first run.
    if (text.empty()) return "an empty text";
    if (!fromJson(text, &wrong)) return "not a JSON object";
    if (!wrong.empty()) return wrong.front() + ": wrong type";
    completed = addMissingRows(shipped);
    completed = mendStored() || completed;
    return problem(content);
}

std::string DataModel::storedProblem(const std::string& text, const GameAssets& content) {
    bool completed = false;
    return readStored(text, toJson(), content, completed);
}

void DataModel::loadFromPref(const GameAssets& content) {
    auto& store = Prefs::store();
    const std::string key = storageKey();
    const bool isText = store.kindOf(key) == engine::PrefStore::Kind::String;
    if (store.hasKey(key)) {
        // The values before the stored copy: what a rejected copy goes back to.
        const std::string shipped = toJson();
        bool completed = false;
        const std::string why = isText ? readStored(store.getString(key), shipped, content, completed)
                                       : "a number, not a JSON text";
        if (why.empty()) {
            if (completed) save();
            return;
        }
        // The rest of the save is untouched.
        const std::string kept = keepAside(store, key);
        fromJson(shipped);
        engine::Log::error(
            "stored " + key + " is damaged (" + why + "); " + kept + " " +
            (designerData() ? "restored the game's own values" : "started from the first-run state"));
    }
    initFirstTime();
    save();
}

}  // namespace game
