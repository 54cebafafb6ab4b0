/*
 * Carries a store's values to a JSON file and back. Export wraps the values with a format version
 * and a checksum and writes the file in one replacement. Import works in a fixed order: the file
 * is read and verified, the models judge their values, the old store file is copied aside, and
 * only then is the store cleared, refilled and flushed. Every refusal of the file's contents
 * therefore comes before the store is opened.
 */
#include "app/SaveTransfer.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>

#include "app/StoredValues.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "game/data/ContentLoader.h"
#include "game/data/DataModel.h"
#include "game/data/GameAssets.h"
#include "game/root/DataHolder.h"

namespace app::SaveTransfer {
namespace {

using Json = nlohmann::json;

// FNV-1a, 64 bits, of the values as compact JSON: the checksum follows the
// values, not how the file lays them out.
std::string checksum(const Json& values) {
    uint64_t hash = 14695981039346656037ull;
    // The bytes are unsigned so that those over 127 do not sign-extend into the xor, and the
    // product wraps modulo 2^64 as FNV needs. nlohmann::json keeps object keys sorted, so a parsed
    // file dumps alike whatever its key order or spacing.
    for (unsigned char c : values.dump()) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    // Padded to 16 digits, which with the terminator fill the 17 bytes.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

[[noreturn]] void refuse(const Options& options, const std::string& reason) {
    throw std::invalid_argument("--import-save " + options.importSave->string() + ": " + reason);
}

// The file's values once its version and checksum are right.
std::vector<StoredValue> readFile(const Options& options) {
    std::string text, error;
    const auto read =
        engine::AtomicFile::read(*options.importSave, text, error, engine::PrefStore::maxFileSize);
    if (read == engine::AtomicFile::ReadResult::Missing) refuse(options, "no such file");
    if (read != engine::AtomicFile::ReadResult::Ok) refuse(options, error);
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // is refused by the next test.
    const Json doc = Json::parse(text, nullptr, false);
    // The keys must be known to exist before they are read: on a const value, [] with a missing
    // key is undefined.
    if (!doc.is_object() || !doc.contains("format") || !doc.contains("values") || !doc.contains("checksum") ||
        doc.size() != 3)
        refuse(options, "not an exported save (format, values, checksum)");
    // The format is judged before the checksum, so a file of another format is told about its
    // version and not called damaged.
    if (doc["format"] != formatVersion)
        refuse(options, "format " + doc["format"].dump() + ", this game reads format " +
                            std::to_string(formatVersion));
    if (!doc["values"].is_array()) refuse(options, "values: must be an array");
    if (doc["checksum"] != checksum(doc["values"]))
        refuse(options, "the checksum does not match the values: the file was changed or damaged");
    try {
        return readStoredValues(doc["values"], "values");
    } catch (const std::invalid_argument& e) {
        // Thrown again through refuse so that the message names the option and the file.
        refuse(options, e.what());
    }
}

// Every stored model checks its copy on a scratch set of models, as the
// start-up load would.
void checkModels(const Options& options, const std::vector<StoredValue>& values) {
    game::GameAssets assets;
    assets.loadContent(game::ContentLoader(game::ContentLoader::defaultRoot(), options.contentDirs));
    for (game::DataModel* model : game::DataHolder::storedModels(assets)) {
        const std::string key = model->storageKey();
        // A model whose key is not in the file goes unchecked, and values that belong to no model
        // pass through.
        for (const auto& v : values) {
            if (v.key != key) continue;
            if (v.kind != "string") refuse(options, key + ": a number, not a JSON text");
            if (const std::string why = model->storedProblem(v.value, assets); !why.empty())
                refuse(options, key + ": " + why);
        }
    }
}

}  // namespace

void exportSave(const Options& options, std::ostream& out) {
    const engine::PrefStore store(options.dataDir);
    const Json values = storedValuesJson(storedValues(store));
    const Json doc = {{"format", formatVersion}, {"values", values}, {"checksum", checksum(values)}};
    engine::AtomicFile::Failure failure;
    if (!engine::AtomicFile::replace(*options.exportSave, doc.dump(), failure))
        throw std::runtime_error("--export-save: " + failure.text);
    out << "exported " << values.size() << " values to " << options.exportSave->string() << "\n";
}

void importSave(const Options& options, std::ostream& out) {
    const std::vector<StoredValue> values = readFile(options);
    checkModels(options, values);
    engine::PrefStore store(options.dataDir);
    std::error_code ec;
    // A missing file is no error for exists, so a first import skips the copy. A failed copy
    // leaves ec set and stops the import before anything is deleted. An earlier copy is
    // overwritten, so one replaced save is kept.
    if (std::filesystem::exists(store.file(), ec))
        std::filesystem::copy_file(store.file(), store.file().string() + ".before-import",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("--import-save: cannot keep the old save aside: " + ec.message());
    // Clearing first keeps old values that the file lacks from surviving beside the imported ones.
    store.deleteAll();
    putStoredValues(store, values);
    if (!store.flush())
        throw std::runtime_error("--import-save: the save cannot be written: " + store.saveProblem());
    out << "imported " << values.size() << " values from " << options.importSave->string() << "\n";
}

}  // namespace app::SaveTransfer
