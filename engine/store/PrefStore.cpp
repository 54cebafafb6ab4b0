/*
 * Keeps all preferences in memory and passes snapshots of them to a PrefWriter for saving. Each
 * change raises generation_, and flushAsync() compares it with handedOver_ to see whether there is
 * anything new to write, while flush() writes regardless. On construction the main file is loaded,
 * or the backup if the main file is missing or bad, and rejected files are renamed rather than
 * deleted. entryBytes_ always has to equal the summed entry sizes, because put() relies on it to
 * refuse values that would push the file past maxFileSize.
 */
#include "engine/store/PrefStore.h"

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefWriter.h"

namespace engine {
namespace {

// kindOf() reads the kind off the value's alternative.
template <PrefStore::Kind kind, class T>
constexpr bool holds =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(kind), PrefValue>, T>;
// kindOf() casts the variant's index straight to Kind, so reordering either one has to stop the
// build.
static_assert(holds<PrefStore::Kind::Int, int> && holds<PrefStore::Kind::Float, float> &&
              holds<PrefStore::Kind::String, std::string>);

// Missing and Bad are kept apart because load() moves a bad file aside and logs an error, whereas
// a missing one is normal on a first start.
struct Loaded {
    enum class Status { Ok, Missing, Bad } status;
    PrefEntries entries;
    std::string reason;  // why a Bad file was rejected
};

// Reads with the same size limit that put() enforces. Read errors and undecodable content both
// come back as Bad, differing only in the reason; an empty file gets its own wording for the log.
Loaded loadFile(const std::filesystem::path& file) {
    std::string content, error;
    switch (AtomicFile::read(file, content, error, PrefStore::maxFileSize)) {
        case AtomicFile::ReadResult::Missing:
            return {Loaded::Status::Missing, {}, {}};
        case AtomicFile::ReadResult::Failed:
            return {Loaded::Status::Bad, {}, error};
        case AtomicFile::ReadResult::Ok:
            break;
    }
    std::optional<PrefEntries> entries = PrefFile::decode(content);
    if (!entries) {
        return {Loaded::Status::Bad, {}, content.empty() ? "empty file" : "damaged content"};
    }
    return {Loaded::Status::Ok, std::move(*entries), {}};
}

// Precise to the second only, which is why moveAside() still has to look for a name that is taken.
std::string timeTag() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

/// Renames a rejected file to "<name>.corrupt-<time>" (with a number added
/// should that name be taken) and says where it went.
std::string moveAside(const std::filesystem::path& file) {
    std::string base = file.string() + ".corrupt-" + timeTag();
    std::filesystem::path aside = base;
    std::error_code ec;
    // The first name has no number and the next ones end in "-2", "-3" and so on. If exists()
    // itself fails it returns false, which ends the loop and leaves it to rename() to report the
    // problem.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + '-' + std::to_string(n);
    std::filesystem::rename(file, aside, ec);
    if (ec) return "could not be moved aside (" + ec.message() + ")";
    return "kept as " + aside.string();
}

// Does more than build a message: it renames the file through moveAside(), so it should be called
// once per rejected file.
std::string rejected(const std::filesystem::path& file, const Loaded& loaded) {
    return "preference store: " + file.string() + " is unreadable or corrupt (" + loaded.reason + "), " +
           moveAside(file);
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path folder) : file_(folder / "prefs"), backup_(folder / "prefs.bak") {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::error("preference store: cannot create " + folder.string() + " (" + ec.message() + ")");
    // A write cut short by a crash leaves only its temporary file behind.
    AtomicFile::removeLeftover(file_);
    // Leftovers of both files are removed before load() and before the writer exists, so no write
    // of this store can be under way.
    AtomicFile::removeLeftover(backup_);
    load();
    writer_ = std::make_unique<PrefWriter>(file_, backup_);
    // A restored copy goes back into the main file at once.
    if (generation_ != 0) flush();
}

PrefStore::~PrefStore() {
    // The last changes are written while the writer still exists. It is then destroyed explicitly,
    // ahead of the store's other members.
    flush();
    writer_.reset();
}

void PrefStore::load() {
    Loaded main = loadFile(file_);
    if (main.status == Loaded::Status::Ok) {
        take(std::move(main.entries));
        return;
    }
    // The backup is read only when the main file gave nothing usable. If both are missing, the
    // store starts empty without a log line.
    Loaded backup = loadFile(backup_);
    bool restore = backup.status == Loaded::Status::Ok;
    std::string outcome = restore ? "restored the last good copy " + backup_.string() : "starting empty";
    if (main.status == Loaded::Status::Bad) {
        // This also moves the bad main file out of the way, before the constructor's flush()
        // writes the restored entries to that path.
        Log::error(rejected(file_, main) + "; " + outcome);
    } else if (restore) {
        Log::info("preference store: " + file_.string() + " is missing; " + outcome);
    }
    if (backup.status == Loaded::Status::Bad) Log::error(rejected(backup_, backup));
    if (restore) {
        take(std::move(backup.entries));
        // take() alone does not count as a change, so the restored entries have to be marked here
        // to get written back.
        changed();
    }
}

void PrefStore::changed() {
    ++generation_;
}

// Replaces everything and recounts entryBytes_ from zero; put() and deleteKey() then only adjust
// it by single entries.
void PrefStore::take(PrefEntries entries) {
    entries_ = std::move(entries);
    entryBytes_ = 0;
    for (const auto& [key, value] : entries_) entryBytes_ += PrefFile::entrySize(key, value);
}

std::size_t PrefStore::fileSize() const {
    return PrefFile::fileOverhead(entries_.size()) + entryBytes_;
}

void PrefStore::put(const std::string& key, PrefValue value) {
    auto it = entries_.find(key);
    const std::size_t old = it == entries_.end() ? 0 : PrefFile::entrySize(key, it->second);
    const std::size_t added = PrefFile::entrySize(key, value);
    const std::size_t count = entries_.size() + (it == entries_.end() ? 1 : 0);
    // The size is worked out in full before anything is modified, so a throw leaves the store as
    // it was. Subtracting `old` cannot wrap, since entryBytes_ includes it. Replacing 25 by 100
    // under "GOLD" swaps 13 bytes for 14, and a new key may also lengthen the count line.
    if (PrefFile::fileOverhead(count) + entryBytes_ - old + added > maxFileSize)
        throw TooLarge("the save would grow beyond " + std::to_string(maxFileSize >> 20) + " MB");
    entryBytes_ = entryBytes_ - old + added;
    entries_.insert_or_assign(key, std::move(value));
    changed();
}

// Returns null both for an absent key and for a value of another kind. The getters therefore never
// convert: getInt() on a stored float gives the fallback. The pointer refers into entries_ and
// must not be kept across changes.
template <class T>
const T* PrefStore::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PrefStore::hasKey(const std::string& key) const {
    return entries_.contains(key);
}

std::optional<PrefStore::Kind> PrefStore::kindOf(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return static_cast<Kind>(it->second.index());
}

int PrefStore::getInt(const std::string& key, int fallback) const {
    const int* v = find<int>(key);
    return v ? *v : fallback;
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
    const float* v = find<float>(key);
    return v ? *v : fallback;
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
    const std::string* v = find<std::string>(key);
    return v ? *v : fallback;
}

void PrefStore::setInt(const std::string& key, int value) {
    put(key, PrefValue(value));
}

void PrefStore::setFloat(const std::string& key, float value) {
    put(key, PrefValue(value));
}

void PrefStore::setString(const std::string& key, std::string value) {
    put(key, PrefValue(std::move(value)));
}

void PrefStore::deleteKey(const std::string& key) {
    auto it = entries_.find(key);
    // Deleting an absent key is not a change and causes no write.
    if (it == entries_.end()) return;
    // The size has to be taken off before erase(), which invalidates the iterator.
    entryBytes_ -= PrefFile::entrySize(key, it->second);
    entries_.erase(it);
    changed();
}

void PrefStore::deleteAll() {
    entries_.clear();
    entryBytes_ = 0;
    changed();
}

// Copies of the keys in the map's ascending order, so the caller may change the store while going
// through them.
std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
}

// An absent key and a stored empty string both give an empty result; hasKey() tells them apart.
std::string PrefStore::formatted(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? std::string() : PrefFile::format(it->second);
}

void PrefStore::flushAsync() {
    // With nothing new, this returns at once unless the writer reports a problem. In that case the
    // calls are counted, and the unchanged entries are posted again once retryFrames is reached.
    // The counter is reset only after the holding() check, so a retry held up there is attempted
    // again on the next call.
    if (handedOver_ == generation_ && (writer_->problem().empty() || ++framesSinceRetry_ < retryFrames))
        return;
    // While an older snapshot waits for the writer's turn, copying the store
    // every frame would only replace it: this frame's changes go with a
    // later frame's hand-over instead.
    if (writer_->holding()) return;
    framesSinceRetry_ = 0;
    writer_->post(generation_, entries_);
    handedOver_ = generation_;
}

std::string PrefStore::saveProblem() const {
    return writer_->problem();
}

bool PrefStore::flush() {
    // Marked as handed over even if the write fails. As long as the writer then reports a problem,
    // flushAsync() retries it.
    handedOver_ = generation_;
    return writer_->writeNow(generation_, entries_);
}

}  // namespace engine
