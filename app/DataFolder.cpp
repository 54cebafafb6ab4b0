#include "app/DataFolder.h"

#include <system_error>

namespace app {

void makeDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && !std::filesystem::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) throw DataFolderError("cannot use the data folder " + folder.string() + ": " + ec.message());
}

}  // namespace app
