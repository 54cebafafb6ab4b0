#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/Json.h"

namespace engine {
struct Rig;
}

namespace game {

/// Bad designer data: one line naming the file, the entry and the field.
/// Start-up stops with it rather than failing later in a battle.
class ContentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Reads designer data files from the content folder into the game's assets.
/// Content folders (mods) may be laid over the built-in one: a file is read
/// from the last folder that has it. A path is always relative to the
/// content: one that is absolute or climbs out with ".." is refused, so a
/// name taken from a file (a rig's) never reaches outside.
class ContentLoader {
  public:
    explicit ContentLoader(std::filesystem::path root) : layers_{std::move(root)} {}
    /// The built-in content `root` with `folders` laid over it, later ones
    /// winning file by file. A folder that is none, or that holds a file the
    /// built-in content does not have (a misspelt name would change
    /// nothing), throws ContentError naming it.
    ContentLoader(std::filesystem::path root, const std::vector<std::filesystem::path>& folders);

    /// The built-in content folder, compiled in (TW_CONTENT_DIR).
    static std::filesystem::path defaultRoot();
    const std::filesystem::path& root() const { return layers_.front(); }
    /// Whether `relative` names a content file in any folder.
    bool has(const std::string& relative) const;
    /// `error` with its file named as the folder that gave it holds it
    /// ("mods/hard/GameData/LevelData/1-5.json"); a built-in file keeps its
    /// name relative to the content.
    ContentError located(const ContentError& error) const;

    /// Reads `relative` ("items/MainItemsDefine.json") into `asset` through its
    /// fields(). A missing file, invalid JSON, a member of the wrong type or
    /// a member no field reads (a misspelt name would ship the default)
    /// throws ContentError naming the file (and the member).
    template <class T>
    void load(const std::string& relative, T& asset) const {
        std::vector<std::string> wrong, unknown;
        if (!engine::json::read(readText(relative), asset, &wrong, &unknown))
            fail(relative, "is not a JSON object");
        if (!wrong.empty()) fail(relative, wrong.front() + ": wrong type");
        if (!unknown.empty()) fail(relative, unknown.front() + ": unknown member");
    }

    /// The rig "rigs/NAME.json"; a missing or faulty rig throws ContentError
    /// naming that file and the faulty part. Each rig is read once per
    /// loader: the enemy kinds share a few rigs.
    std::shared_ptr<const engine::Rig> rig(const std::string& name) const;
    /// Every rig read so far, by name.
    const std::map<std::string, std::shared_ptr<const engine::Rig>>& rigsRead() const { return rigs_; }

    /// Throws ContentError "bad content: FILE: WHAT", FILE relative to the
    /// content folder; a long WHAT is cut.
    [[noreturn]] static void fail(const std::string& file, const std::string& what);
    /// Fails "FIELD: VALUE is outside LO..HI" unless lo <= value <= hi (a
    /// NaN or an infinity always fails): the range a designer could mean.
    static void range(const std::string& file, const std::string& field, double value, double lo, double hi);

  private:
    std::string readText(const std::string& relative) const;
    /// The layer that holds `relative`, the last one that has it.
    std::optional<size_t> layerOf(const std::string& relative) const;
    std::vector<std::filesystem::path> layers_;  // the built-in content first
    mutable std::map<std::string, std::shared_ptr<const engine::Rig>> rigs_;
};

/// The message of the ContentError that `check` throws, or empty: a designer
/// file's check run again on a stored copy of the same data.
template <class Check>
std::string contentProblem(Check check) {
    try {
        check();
    } catch (const ContentError& e) {
        return e.what();
    }
    return {};
}

}  // namespace game
