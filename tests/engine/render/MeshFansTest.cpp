// Shapes and panels are tessellated as fans; the rasteriser draws a closed
// convex fan as one polygon, which must cover exactly the pixels its
// triangles cover, in the triangles' colours.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/MeshFans.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {
namespace {

/// `points` ring points round (cx, cy), radii rx and ry; every second one
/// pulled in to `dent` of the radius (1: an ellipse).
std::vector<Vec2> ringOf(int points, float cx, float cy, float rx, float ry, float dent = 1) {
    std::vector<Vec2> ring;
    for (int i = 0; i < points; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points) + 0.3f;
        const float pull = i % 2 ? dent : 1.f;
        ring.push_back({cx + rx * pull * std::cos(angle), cy + ry * pull * std::sin(angle)});
    }
    return ring;
}

/// A fan of indexed triangles round the ring's centre (as the rigs'
/// shapes are made), the colour of each point given by `shade`.
template <class Shade>
MeshItem fanOf(const std::vector<Vec2>& ring, Vec2 centre, Shade shade) {
    MeshItem mesh;
    mesh.vertices.push_back({centre, shade(centre)});
    for (Vec2 p : ring) mesh.vertices.push_back({p, shade(p)});
    const auto n = static_cast<uint32_t>(ring.size());
    for (uint32_t i = 0; i < n; ++i) mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    return mesh;
}

/// The same triangles listed one by one, as the panels are made.
MeshItem plain(const MeshItem& indexed) {
    MeshItem mesh;
    for (uint32_t i : indexed.indices) mesh.vertices.push_back(indexed.vertices[i]);
    return mesh;
}

Color flatInk(Vec2) {
    return {20, 16, 30, 255};
}
Color topToBottom(Vec2 p) {  // shaded down the canvas, rounded to whole levels per vertex
    const float t = std::clamp((p.y - 4) / 40, 0.f, 1.f);
    return {uint8_t(230 - 180 * t), uint8_t(120 + 90 * t), uint8_t(40 + 30 * t), 255};
}
Color seeThrough(Vec2 p) {
    Color c = topToBottom(p);
    c.a = uint8_t(90 + 100 * std::clamp((p.y - 4) / 40, 0.f, 1.f));
    return c;
}

struct Drawn {
    std::vector<uint32_t> pixels;
};

Drawn draw(const MeshItem& mesh, bool asTriangles) {
    SoftwareRaster raster;
    raster.resize(64, 48);
    raster.clear(Color{10, 200, 90, 255});
    DrawItem item;
    item.space = Space::Canvas;
    item.mesh = mesh;
    if (asTriangles) {
        for (size_t t = 0; t * 3 < (mesh.indices.empty() ? mesh.vertices.size() : mesh.indices.size()); ++t)
            raster.triangle(raster.bounds(), mesh.vertices[cornerOf(mesh, t, 0)],
                            mesh.vertices[cornerOf(mesh, t, 1)], mesh.vertices[cornerOf(mesh, t, 2)]);
    } else {
        raster.mesh(raster.bounds(), item, RenderFrame{});
    }
    return {{raster.pixels(), raster.pixels() + 64 * 48}};
}

int channelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(
            gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return gap;
}

TEST(MeshFans, AClosedFanIsFoundInIndexedAndPlainTriangleLists) {
    const MeshItem ellipse = fanOf(ringOf(24, 30, 22, 20, 14), {30, 22}, flatInk);
    EXPECT_EQ(closedFanLength(ellipse, 0), 24u);
    EXPECT_EQ(closedFanLength(plain(ellipse), 0), 24u);
    MeshItem open = plain(ellipse);
    open.vertices.resize(open.vertices.size() - 3);  // the ring's last wedge missing
    EXPECT_EQ(closedFanLength(open, 0), 0u);
    MeshItem broken = ellipse;
    broken.indices.back() = 900;  // an index past the vertices
    EXPECT_EQ(closedFanLength(broken, 0), 0u);
    MeshItem two = plain(ellipse);  // a second fan after the first
    const MeshItem small = plain(fanOf(ringOf(6, 10, 10, 5, 5), {10, 10}, flatInk));
    two.vertices.insert(two.vertices.end(), small.vertices.begin(), small.vertices.end());
    EXPECT_EQ(closedFanLength(two, 0), 24u);
    EXPECT_EQ(closedFanLength(two, 24), 6u);
}

TEST(MeshFans, OnlyARingGoingOnceRoundItsCentreIsConvex) {
    auto ringVertices = [](const std::vector<Vec2>& points) {
        std::vector<Vertex> ring;
        for (Vec2 p : points) ring.push_back({p, {}});
        return ring;
    };
    struct Case {
        const char* what;
        std::vector<Vec2> ring;
        Vec2 centre;
        bool convex;
    };
    std::vector<Vec2> pentagram;
    for (int i = 0; i < 5; ++i)
        pentagram.push_back(ringOf(5, 30, 22, 15, 15)[static_cast<size_t>(i * 2 % 5)]);
    const Case cases[] = {
        {"an ellipse", ringOf(24, 30, 22, 20, 14), {30, 22}, true},
        {"a star with dents", ringOf(12, 30, 22, 20, 14, 0.5f), {30, 22}, false},
        {"a ring twice round", pentagram, {30, 22}, false},
        {"the centre outside", ringOf(8, 30, 22, 5, 5), {50, 22}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(convexAround(c.centre, ringVertices(c.ring)), c.convex) << c.what;
}

// The polygon drawn for a fan covers the pixels its triangles cover: one
// colour exactly as they do, a shaded one within the rounding of its
// vertices' colours; fans that are no convex polygon of one colour plane
// (a dented star, a glow bright at its centre) are drawn as triangles.
TEST(MeshFans, AFanDrawnAsOnePolygonLooksLikeItsTriangles) {
    const std::vector<Vec2> ellipse = ringOf(24, 30.3f, 22.6f, 26.2f, 17.9f);
    const Vec2 centre{30.3f, 22.6f};
    struct Case {
        const char* what;
        MeshItem mesh;
        int gap;  // levels a pixel may differ by
    };
    const Case cases[] = {
        {"an outline of one colour", fanOf(ellipse, centre, flatInk), 0},
        {"the same listed triangle by triangle", plain(fanOf(ellipse, centre, flatInk)), 0},
        {"a fill shaded down", fanOf(ellipse, centre, topToBottom), 3},
        {"a see-through fill", plain(fanOf(ellipse, centre, seeThrough)), 3},
        {"a dented star", fanOf(ringOf(12, 30, 22, 20, 14, 0.5f), {30, 22}, topToBottom), 0},
        {"a glow",
         fanOf(ellipse, centre,
               [centre](Vec2 p) {
                   return p == centre ? Color{255, 255, 255, 255} : Color{255, 200, 80, 0};
               }),
         0},
    };
    for (const Case& c : cases) {
        const Drawn polygon = draw(c.mesh, false), triangles = draw(c.mesh, true);
        const Drawn background = draw(MeshItem{}, true);
        int worst = 0;
        for (size_t i = 0; i < polygon.pixels.size(); ++i) {
            ASSERT_EQ(polygon.pixels[i] == background.pixels[i], triangles.pixels[i] == background.pixels[i])
                << c.what << ": pixel " << i % 64 << "," << i / 64 << " covered by one and not the other";
            worst = std::max(worst, channelGap(polygon.pixels[i], triangles.pixels[i]));
        }
        EXPECT_LE(worst, c.gap) << c.what;
    }
}

}  // namespace
}  // namespace engine
