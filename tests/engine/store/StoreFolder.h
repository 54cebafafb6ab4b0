/*
 * Gives each test its own temporary folder and gathers what the engine logs in two lists, errors
 * apart from the rest. gtest calls SetUp before and TearDown after each test body, so tests share
 * neither files nor lines.
 */
#pragma once

// A fresh folder for one test and the log lines written while it lives.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class StoreFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-store-XXXXXX").string();
        // mkdtemp fills in the six X's in place, so it needs a writable buffer, and only
        // afterwards does pattern name the real folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        Log::setSink(
            [this](std::string_view line, bool isError) { (isError ? errors : infos).emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it has to go before the fixture is destroyed.
        Log::setSink(nullptr);
        std::filesystem::remove_all(folder);
    }

    std::string readFile(const std::filesystem::path& file) const {
        // A file that cannot be opened reads as an empty string, not as an error.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::filesystem::path& file, const std::string& content) const {
        std::ofstream(file, std::ios::binary) << content;
    }
    /// Names in the folder that start with `prefix`.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

}  // namespace engine::testing
