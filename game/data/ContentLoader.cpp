#include "game/data/ContentLoader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/RigError.h"
#include "engine/anim/RigLoader.h"

namespace game {

std::filesystem::path ContentLoader::defaultRoot() {
    return TW_CONTENT_DIR;
}

void ContentLoader::fail(const std::string& file, const std::string& what) {
    // One line of readable length, however long a value the file holds.
    constexpr size_t longest = 200;
    std::string reason = what.substr(0, what.find('\n'));
    if (reason.size() > longest) reason = reason.substr(0, longest) + "...";
    throw ContentError("bad content: " + file + ": " + reason);
}

void ContentLoader::range(const std::string& file, const std::string& field, double value, double lo,
                          double hi) {
    if (value >= lo && value <= hi) return;
    const auto text = [](double v) {
        // Whole numbers as a designer writes them: 1000000000, not 1e+09.
        if (v == std::trunc(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
        char buffer[32];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    };
    fail(file, field + ": " + text(value) + " is outside " + text(lo) + ".." + text(hi));
}

std::shared_ptr<const engine::Rig> ContentLoader::rig(const std::string& name) const {
    if (auto known = rigs_.find(name); known != rigs_.end()) return known->second;
    const std::string relative = "rigs/" + name + ".json";
    try {
        return rigs_[name] = engine::RigLoader::parse(readText(relative), relative);
    } catch (const engine::RigError& e) {
        // The rig's message starts with the path it was given: the relative one.
        fail(relative, std::string(e.what()).substr(relative.size() + 2));
    }
}

std::string ContentLoader::readText(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) fail(relative, "missing or unreadable");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace game
