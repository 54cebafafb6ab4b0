/*
 * Prepares the data folder and the log inside it. A folder that cannot be used throws, while a log
 * that cannot be written is only reported as an error.
 */
#include "app/DataFolder.h"

#include <system_error>

#include "engine/core/Log.h"

namespace app {

void makeDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A path that exists but is a plain file may pass creation without an error, so it is checked
    // separately.
    if (!ec && !std::filesystem::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) throw DataFolderError("cannot use the data folder " + folder.string() + ": " + ec.message());
}

void openLog(const std::filesystem::path& folder, bool mirror) {
    makeDataFolder(folder);
    const auto file = folder / "log.txt";
    if (!engine::Log::writeTo(file, mirror)) engine::Log::error("cannot write the log " + file.string());
}

}  // namespace app
