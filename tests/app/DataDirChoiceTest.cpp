// The data folder without --data-dir: the XDG folder, else the home folder,
// else the platform's preference folder (a phone sets neither), asked only
// when both are missing and never by a run that must not load the window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

using Path = std::filesystem::path;

struct FakePlatform {
    std::map<std::string, std::string> environment;
    std::optional<Path> preference;  // what SDL answers
    int asked = 0;

    app::Options::DataDirSources sources(bool mayAsk) {
        app::Options::DataDirSources s;
        s.environment = [this](const char* name) -> const char* {
            auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        if (mayAsk)
            s.preferencePath = [this] {
                ++asked;
                return preference;
            };
        return s;
    }
};

TEST(DataDirChoice, XdgThenHomeThenThePreferenceFolder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<Path> preference;
        bool mayAsk;
        Path expected;
        int asked;
    };
    const Path phone = "/data/user/0/org.tarrowind/files/";
    const std::vector<Case> cases = {
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, phone, true, "/x/tarrowind", 0},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, phone, true, "/h/.local/share/tarrowind", 0},
        {{{"HOME", "/h"}}, phone, true, "/h/.local/share/tarrowind", 0},
        {{{"HOME", ""}}, phone, true, phone, 1},
        {{}, phone, true, phone, 1},
        {{}, std::nullopt, true, ".local/share/tarrowind", 1},
        {{}, phone, false, ".local/share/tarrowind", 0},  // a headless run never asks
    };
    for (const auto& c : cases) {
        FakePlatform platform{c.environment, c.preference};
        EXPECT_EQ(app::Options::defaultDataDir(platform.sources(c.mayAsk)), c.expected) << c.expected;
        EXPECT_EQ(platform.asked, c.asked) << c.expected;
    }
}

app::Options parse(std::vector<std::string> words) {
    words.insert(words.begin(), "tarrowind");
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    return app::Options::parse(static_cast<int>(argv.size()), argv.data());
}

/// Unsets an environment variable for the life of the guard.
class Unset {
  public:
    explicit Unset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~Unset() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Runs that open no window keep to the working folder instead of loading
// the window module (a test binary has none beside it: asking would throw).
TEST(DataDirChoice, RunsWithoutAWindowNeverAskTheWindowModule) {
    Unset xdg("XDG_DATA_HOME"), home("HOME");
    const std::vector<std::vector<std::string>> runs = {
        {"--headless"}, {"--help"}, {"--export-save", "save.json"}, {"--import-save", "save.json"}};
    for (const auto& words : runs) EXPECT_EQ(parse(words).dataDir, ".local/share/tarrowind") << words[0];
    // An empty --data-dir is refused rather than taken for "not given".
    EXPECT_THROW(parse({"--headless", "--data-dir", ""}), std::invalid_argument);
}

}  // namespace
