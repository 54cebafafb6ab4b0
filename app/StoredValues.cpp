/*
 * Copies a whole preference store out to text rows and back again. Going out, storedValues takes
 * each key with its kind and formatted text, and storedValuesJson turns them into JSON. Coming
 * back, readStoredValues checks every row before it returns any, so a bad row throws before
 * putStoredValues has touched a store.
 */
#include "app/StoredValues.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/store/PrefStore.h"

namespace app {
namespace {

const char* kindName(engine::PrefStore::Kind kind) {
    switch (kind) {
        case engine::PrefStore::Kind::Int:
            return "int";
        case engine::PrefStore::Kind::Float:
            return "float";
        case engine::PrefStore::Kind::String:
            return "string";
    }
    // Reached only by a value outside the enumerators.
    return "string";
}

template <class T>
bool readsWhole(const std::string& text, T& value) {
    // from_chars ignores the locale and skips no leading space. It stops at the first character
    // that doesn't fit, so "3x" parses as 3 with end one short of the text, and the last test
    // refuses it.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// A stored value must read back as its kind, as the store would hold it.
bool valueFits(const std::string& kind, const std::string& text) {
    if (kind == "int") {
        int v = 0;
        return readsWhole(text, v);
    }
    if (kind == "float") {
        float v = 0;
        // from_chars also accepts "inf" and "nan" as floats, hence the finite check.
        return readsWhole(text, v) && std::isfinite(v);
    }
    return true;  // a string
}

}  // namespace

std::vector<StoredValue> storedValues(const engine::PrefStore& store) {
    std::vector<StoredValue> values;
    // Each key comes from the store itself, so kindOf has a kind to dereference.
    for (const auto& key : store.keys())
        values.push_back({key, kindName(*store.kindOf(key)), store.formatted(key)});
    return values;
}

nlohmann::json storedValuesJson(const std::vector<StoredValue>& values) {
    // Made an array explicitly, so that no values give [] and not null.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& v : values) rows.push_back({v.key, v.kind, v.value});
    return rows;
}

std::vector<StoredValue> readStoredValues(const nlohmann::json& rows, const std::string& member) {
    std::vector<StoredValue> out;
    std::set<std::string> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = member + "[" + std::to_string(i) + "]: ";
        const nlohmann::json& row = rows[i];
        // The size is tested before any element is read, since indexing a const array past its end
        // is undefined.
        if (!row.is_array() || row.size() != 3 || !row[0].is_string() || !row[1].is_string() ||
            !row[2].is_string())
            throw std::invalid_argument(where + "must be [key, kind, value], all strings");
        StoredValue v{row[0].get<std::string>(), row[1].get<std::string>(), row[2].get<std::string>()};
        if (v.key.empty()) throw std::invalid_argument(where + "empty key");
        if (!seen.insert(v.key).second) throw std::invalid_argument(where + "key " + v.key + " twice");
        if (v.kind != "int" && v.kind != "float" && v.kind != "string")
            throw std::invalid_argument(where + "kind must be int, float or string: " + v.kind);
        if (!valueFits(v.kind, v.value))
            throw std::invalid_argument(where + "not a stored " + v.kind + ": " + v.value);
        out.push_back(std::move(v));
    }
    return out;
}

void putStoredValues(engine::PrefStore& store, const std::vector<StoredValue>& values) {
    for (const auto& v : values) {
        // The parse results are not looked at here: the texts must already fit their kinds, as
        // readStoredValues ensures.
        if (v.kind == "int") {
            int i = 0;
            readsWhole(v.value, i);
            store.setInt(v.key, i);
        } else if (v.kind == "float") {
            float f = 0;
            readsWhole(v.value, f);
            store.setFloat(v.key, f);
        } else {
            store.setString(v.key, v.value);
        }
    }
}

}  // namespace app
