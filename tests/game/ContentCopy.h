#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"

/// A private copy of the shipped content folder, removed with the object,
/// whose files a test breaks before loading the whole set as start-up does.
class ContentCopy {
  public:
    ContentCopy()
        : root_(std::filesystem::temp_directory_path() /
                ("tw-content-" + std::to_string(std::random_device{}()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::copy(game::ContentLoader::defaultRoot(), root_,
                              std::filesystem::copy_options::recursive);
    }
    ~ContentCopy() { std::filesystem::remove_all(root_); }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    /// Replaces the first match of the regular expression `from` in `file`'s text.
    void editText(const std::string& file, const std::string& from, const std::string& to) const {
        std::ifstream in(root_ / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        text = std::regex_replace(text, std::regex(from), to, std::regex_constants::format_first_only);
        std::ofstream(root_ / file) << text;
    }
    /// Changes `file` as a JSON document.
    void editJson(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json doc;
        std::ifstream(root_ / file) >> doc;
        change(doc);
        std::ofstream(root_ / file) << doc.dump();
    }
    /// The error start-up gives for the copy, or "" when it loads.
    std::string loadError() const {
        game::GameAssets assets;
        try {
            assets.loadContent(game::ContentLoader(root_));
        } catch (const game::ContentError& e) {
            return e.what();
        }
        return "";
    }

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
};
