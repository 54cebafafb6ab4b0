/*
 * Resolves content paths against a stack of folders and reports bad files as ContentError. layers_
 * keeps the built-in folder at index 0 with the overlays after it, and has, readText and located
 * find a file's folder through the same backward search in layerOf. Text for load and rig comes
 * from readText, and parsed rigs stay in rigs_. located takes apart the message that fail builds,
 * so the two must keep the same "prefix, file, colon, reason" shape.
 */
#include "game/data/ContentLoader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/RigError.h"
#include "engine/anim/RigLoader.h"

namespace game {

namespace {

constexpr const char* prefix = "bad content: ";

// A path inside the content: relative, never climbing out.
bool staysInside(const std::filesystem::path& relative) {
    // On Windows "C:x" counts as relative but has a root name, and joining it to a folder could
    // discard that folder.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Whole components are compared, so "a..b" passes while "a/../b" is refused even though it
    // would end up inside.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

ContentLoader::ContentLoader(std::filesystem::path root, const std::vector<std::filesystem::path>& folders)
    : layers_{std::move(root)} {
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) fail(folder.string(), "not a folder");
        // A failed open leaves ec set and ends the loop for the check below it. The calls in the
        // body reuse ec, but increment resets it before the condition reads it again.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec)) continue;
            const auto relative = it->path().lexically_relative(folder);
            if (!std::filesystem::is_regular_file(layers_.front() / relative, ec))
                fail(it->path().string(), "no such file in the game's content");
        }
        if (ec) fail(folder.string(), "cannot be read: " + ec.message());
        layers_.push_back(folder);
    }
}

std::filesystem::path ContentLoader::defaultRoot() {
    return TW_CONTENT_DIR;
}

std::optional<size_t> ContentLoader::layerOf(const std::string& relative) const {
    if (!staysInside(relative)) return std::nullopt;
    std::error_code ec;
    // The test comes before the decrement, so three layers are tried as 2, 1, 0 and the unsigned
    // index stops without wrapping.
    for (size_t i = layers_.size(); i-- > 0;)
        if (std::filesystem::is_regular_file(layers_[i] / relative, ec)) return i;
    return std::nullopt;
}

bool ContentLoader::has(const std::string& relative) const {
    return layerOf(relative).has_value();
}

ContentError ContentLoader::located(const ContentError& error) const {
    const std::string message = error.what();
    // The search starts behind the 13 characters of the prefix because the prefix itself contains
    // ": ". In "bad content: items/a.json: gold: wrong type" it finds 25, so the file is
    // "items/a.json" and the tail from there is kept.
    const size_t end = message.find(": ", std::char_traits<char>::length(prefix));
    if (!message.starts_with(prefix) || end == std::string::npos) return error;
    const std::string file =
        message.substr(std::char_traits<char>::length(prefix), end - std::char_traits<char>::length(prefix));
    const auto layer = layerOf(file);
    if (!layer || *layer == 0) return error;
    return ContentError(prefix + (layers_[*layer] / file).string() + message.substr(end));
}

void ContentLoader::fail(const std::string& file, const std::string& what) {
    // One line of readable length, however long a value the file holds.
    constexpr size_t longest = 200;
    std::string reason = what.substr(0, what.find('\n'));
    if (reason.size() > longest) reason = reason.substr(0, longest) + "...";
    throw ContentError(prefix + file + ": " + reason);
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
        // The right side is evaluated first, so a parse that throws leaves no null entry in rigs_
        // for a later call to return.
        return rigs_[name] = engine::RigLoader::parse(readText(relative), relative);
    } catch (const engine::RigError& e) {
        // The rig's message starts with the path it was given: the relative one.
        fail(relative, std::string(e.what()).substr(relative.size() + 2));
    }
}

std::string ContentLoader::readText(const std::string& relative) const {
    // Checked apart from layerOf, whose empty result also means "not found" and falls back to the
    // built-in folder below.
    if (!staysInside(relative)) fail(relative, "leaves the content folder");
    const auto layer = layerOf(relative);
    std::ifstream in(layers_[layer.value_or(0)] / relative, std::ios::binary);
    if (!in) fail(relative, "missing or unreadable");
    std::ostringstream text;
    // An empty file sets the fail bit of text here, but str() still gives an empty string.
    text << in.rdbuf();
    return text.str();
}

}  // namespace game
