// The frame's items reuse the buffers of the frame before, place by place,
// and the memory kept follows what is drawn now.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

void addMesh(RenderFrame& frame, std::size_t vertices) {
    frame.add().mesh.vertices.resize(vertices);
}

std::size_t keptVertices(const RenderFrame& frame) {
    std::size_t kept = 0;
    for (const auto& item : frame.items()) kept += item.mesh.vertices.capacity();
    return kept;
}

TEST(RenderFrame, TheNthItemReusesTheNthItemsBuffers) {
    RenderFrame frame;
    std::vector<const Vertex*> buffers;
    for (std::size_t n : {30, 20, 10}) addMesh(frame, n);
    for (const auto& item : frame.items()) buffers.push_back(item.mesh.vertices.data());
    frame.clear();
    for (std::size_t n : {30, 20, 10}) addMesh(frame, n);
    for (std::size_t i = 0; i < buffers.size(); ++i)
        EXPECT_EQ(frame.items()[i].mesh.vertices.data(), buffers[i])
            << "item " << i << " moved to new memory";
}

// A big rig walking through the draw order (enemies coming and going shift
// it) must not leave a buffer of its size at every place it passed.
TEST(RenderFrame, ABigMeshPassingThroughTheListLeavesNoBigBuffersBehind) {
    constexpr std::size_t places = 60, big = 20000, small = 12;
    RenderFrame frame;
    std::size_t kept = 0;
    for (std::size_t f = 0; f < 3 * places; ++f) {
        frame.clear();
        for (std::size_t i = 0; i < places; ++i) addMesh(frame, i == f % places ? big : small);
        kept = keptVertices(frame);
    }
    EXPECT_LE(kept, 3 * big + places * RenderFrame::keptSlack);
}

}  // namespace
}  // namespace engine
