#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace app {

/// The whole save of a data folder as one file a player can carry to
/// another machine: every value of the store, a format version and a
/// checksum of the values.
namespace SaveTransfer {

constexpr int formatVersion = 1;

/// --export-save FILE: writes the save of `options.dataDir` to the file
/// (replacing it whole or not at all) and prints what it wrote. Throws
/// std::runtime_error when the file cannot be written.
void exportSave(const Options& options, std::ostream& out);

/// --import-save FILE: replaces the save of `options.dataDir` with the
/// file's, once the file has passed every check: its format version, its
/// checksum, each value of its kind, and every stored model's own check
/// against the game's content (with `options.contentDirs`), as loading
/// would judge it. A refused file changes nothing: throws
/// std::invalid_argument with the reason. The replaced save is kept beside
/// the new one as "prefs.before-import".
void importSave(const Options& options, std::ostream& out);

}  // namespace SaveTransfer
}  // namespace app
