#include "game/data/ContentLoader.h"

#include <fstream>
#include <sstream>

namespace game {

std::filesystem::path ContentLoader::defaultRoot() { return TW_CONTENT_DIR; }

void ContentLoader::fail(const std::string& file, const std::string& what) {
    throw ContentError("content/" + file + ": " + what);
}

std::string ContentLoader::readText(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) fail(relative, "missing or unreadable");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace game
