#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/data/ContentLoader.h"

/// A shipped designer file of content/ read as plain JSON, so that a rule's
/// figures come from the tables themselves rather than through the loaders
/// the game uses.
inline nlohmann::json designerData(const std::string& file) {
    std::ifstream in(game::ContentLoader::defaultRoot() / file);
    if (!in) throw std::runtime_error("no content file " + file);
    return nlohmann::json::parse(in);
}

/// The entry whose "code" is `code` in the list `list` of the designer
/// file `file`.
inline nlohmann::json designerEntry(const std::string& file, const std::string& list,
                                    const std::string& code) {
    const nlohmann::json doc = designerData(file);
    for (const auto& entry : doc.at(list))
        if (entry.at("code") == code) return entry;
    throw std::runtime_error("no " + list + " entry " + code + " in " + file);
}
