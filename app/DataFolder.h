#pragma once

#include <filesystem>
#include <stdexcept>

namespace app {

/// The data folder cannot be made or is not a folder: start-up stops with
/// this one line instead of a raw file-system error.
class DataFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Creates the data folder (and the folders above it) when missing. Throws
/// DataFolderError "cannot use the data folder PATH: REASON" when that fails.
void makeDataFolder(const std::filesystem::path& folder);

/// Makes the data folder and writes the log into its "log.txt" from now on;
/// standard error keeps the errors, and every line when `mirror` (--dev).
void openLog(const std::filesystem::path& folder, bool mirror);

}  // namespace app
