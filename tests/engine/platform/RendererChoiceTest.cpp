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

TEST(RendererChoice, FollowsTheRequestTheMachineAndTheProbe) {
    using R = RendererRequest;
    // Where probed is false, found contradicts kind: with no display the probe would answer Gpu
    // while Software is expected, so an answer that leaked into the choice would fail the row.
    struct Case {
        const char* name;
        RendererRequest request;
        // Display first, then graphics device: {false, true} is the row without a display, {true,
        // false} the one without a device.
        engine::DisplayFacts facts;
        GlProbe found;
        RendererKind kind;
        bool probed;
    };
    const std::vector<Case> cases = {
        {"a graphics card keeps its renderer",
         R::Automatic,
         {true, true},
         GlProbe::Gpu,
         RendererKind::Gpu,
         true},
        {"OpenGL on the CPU draws in software",
         R::Automatic,
         {true, true},
         GlProbe::OnTheCpu,
         RendererKind::Software,
         true},
        {"no accelerated renderer draws in software",
         R::Automatic,
         {true, true},
         GlProbe::Unusable,
         RendererKind::Software,
         true},
        {"no display needs no look",
         R::Automatic,
         {false, true},
         GlProbe::Gpu,
         RendererKind::Software,
         false},
        {"no graphics device needs no look",
         R::Automatic,
         {true, false},
         GlProbe::Gpu,
         RendererKind::Software,
         false},
        {"software forced over a graphics card",
         R::Software,
         {true, true},
         GlProbe::Gpu,
         RendererKind::Software,
         false},
        {"gpu forced without a graphics device",
         R::Gpu,
         {true, false},
         GlProbe::OnTheCpu,
         RendererKind::Gpu,
         false},
    };
    for (const auto& c : cases) {
        int looks = 0;
        // The probe goes in as a callback, so chooseRenderer decides whether it runs at all. The
        // lambda counts through a reference to looks, which is why the count is read only after
        // the call returns.
        const auto choice = engine::chooseRenderer(c.request, c.facts, [&] {
            ++looks;
            return c.found;
        });
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        // The count is exact, so a second look fails the row just as a needless or a missing one
        // does.
        EXPECT_EQ(looks, c.probed ? 1 : 0) << c.name;
        // A reason is due in every row, forced choices included.
        EXPECT_FALSE(choice.reason.empty()) << c.name;
    }
}

}  // namespace
