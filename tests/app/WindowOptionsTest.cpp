// The window's options: --renderer forces a renderer, --paced paces a
// script's frames; a wrong word is refused with the option named.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Builds a command line for Options::parse, with the program's name in front as argv[0].
app::Options parse(std::vector<std::string> words) {
    words.insert(words.begin(), "tarrowind");
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must not change from here until parse
    // returns.
    for (auto& w : words) argv.push_back(w.data());
    return app::Options::parse(static_cast<int>(argv.size()), argv.data());
}

TEST(WindowOptions, RendererAndPacing) {
    using R = engine::RendererRequest;
    // The words given and the two options they must produce; an empty list checks the defaults.
    struct Case {
        std::vector<std::string> words;
        R renderer;
        bool paced;
    };
    const std::vector<Case> cases = {
        {{}, R::Automatic, false},
        {{"--renderer", "software"}, R::Software, false},
        {{"--renderer", "gpu", "--paced"}, R::Gpu, true},
        {{"--paced", "--renderer", "software", "--renderer", "gpu"}, R::Gpu, true},  // the last one counts
    };
    for (const auto& c : cases) {
        const auto options = parse(c.words);
        EXPECT_EQ(options.renderer, c.renderer) << testing::PrintToString(c.words);
        EXPECT_EQ(options.paced, c.paced) << testing::PrintToString(c.words);
    }
}

// Names are matched with their case, so GPU fails where gpu is accepted. An empty name and an
// option with nothing after it are refused as well.
TEST(WindowOptions, RefusesAnUnknownRendererOrAMissingOne) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{"--renderer", "opengl"},
                                                  {"--renderer", "GPU"},
                                                  {"--renderer", ""},
                                                  {"--renderer"}}) {
        try {
            parse(words);
            // Reached only if parse returned without throwing.
            ADD_FAILURE() << "accepted " << testing::PrintToString(words);
        } catch (const std::invalid_argument& e) {
            // The option's name may stand anywhere in the message; the rest of the wording is left
            // free.
            EXPECT_NE(std::string(e.what()).find("--renderer"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
