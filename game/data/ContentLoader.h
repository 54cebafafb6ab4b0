#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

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
class ContentLoader {
  public:
    explicit ContentLoader(std::filesystem::path root) : root_(std::move(root)) {}

    /// The content folder: TW_CONTENT_DIR unless `override` is given.
    static std::filesystem::path defaultRoot();
    const std::filesystem::path& root() const { return root_; }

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
    std::filesystem::path root_;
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
