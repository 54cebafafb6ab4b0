#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class PrefStore;
}

namespace app {

/// One value of the preference store as text: its kind ("int", "float" or
/// "string") and the value exactly as the store formats it. A battle's
/// recording and an exported save carry the whole store so.
struct StoredValue {
    std::string key, kind, value;
};

/// Every value of `store`, its keys sorted.
std::vector<StoredValue> storedValues(const engine::PrefStore& store);
/// [[key, kind, value], ...]
nlohmann::json storedValuesJson(const std::vector<StoredValue>& values);
/// Reads what storedValuesJson wrote, checking that each value is of its
/// kind and each key comes once; throws std::invalid_argument naming the
/// row ("save[3]: not a stored int: 3x"), `member` being the rows' name.
std::vector<StoredValue> readStoredValues(const nlohmann::json& rows, const std::string& member);
/// Stores every value in `store`, over what it holds under the same keys.
void putStoredValues(engine::PrefStore& store, const std::vector<StoredValue>& values);

}  // namespace app
