// The look at the display's OpenGL happens in a child: this process never
// maps the GL libraries, whatever the child finds.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/sdl/SdlGlProbe.h"

namespace engine {
namespace {

bool glMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* gl : {"libGL", "libEGL", "libGLX", "libLLVM", "_dri.so"})
            if (line.find(gl) != std::string::npos) return true;
    return false;
}

TEST(SdlGlProbe, LooksInAChildAndLeavesThisProcessWithoutOpenGl) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the probe is taken before SDL starts here";
    ASSERT_FALSE(glMapped());
    SdlGlProbe probe;
    const GlProbe found = probe.answer();
    EXPECT_TRUE(found == GlProbe::Gpu || found == GlProbe::OnTheCpu || found == GlProbe::Unusable);
    EXPECT_FALSE(glMapped());
    EXPECT_EQ(probe.answer(), GlProbe::Unusable) << "one answer per look";
}

}  // namespace
}  // namespace engine
