// Which renderer a window draws with: the graphics card only where the
// display's OpenGL is drawn by one, unless the player forces a choice; the
// look at OpenGL is taken only when the choice depends on it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/window/RendererChoice.h"

namespace {

using engine::GlProbe;
using engine::RendererKind;
using engine::RendererRequest;

TEST(RendererChoice, FollowsTheRequestTheDisplayAndTheProbe) {
    struct Case {
        const char* name;
        RendererRequest request;
        bool display;
        GlProbe found;
        RendererKind kind;
        bool probed;
    };
    const std::vector<Case> cases = {
        {"a graphics card keeps its renderer", RendererRequest::Automatic, true, GlProbe::Gpu,
         RendererKind::Gpu, true},
        {"OpenGL on the CPU draws in software", RendererRequest::Automatic, true, GlProbe::OnTheCpu,
         RendererKind::Software, true},
        {"no accelerated renderer draws in software", RendererRequest::Automatic, true, GlProbe::Unusable,
         RendererKind::Software, true},
        {"no display needs no look", RendererRequest::Automatic, false, GlProbe::Gpu, RendererKind::Software,
         false},
        {"software forced over a graphics card", RendererRequest::Software, true, GlProbe::Gpu,
         RendererKind::Software, false},
        {"gpu forced over OpenGL on the CPU", RendererRequest::Gpu, true, GlProbe::OnTheCpu,
         RendererKind::Gpu, false},
    };
    for (const auto& c : cases) {
        int looks = 0;
        const auto choice = engine::chooseRenderer(c.request, c.display, [&] {
            ++looks;
            return c.found;
        });
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        EXPECT_EQ(looks, c.probed ? 1 : 0) << c.name;
        EXPECT_FALSE(choice.reason.empty()) << c.name;
    }
}

}  // namespace
