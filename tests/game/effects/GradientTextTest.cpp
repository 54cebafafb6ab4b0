/*
 * The effect under test multiplies vertex colours by a gradient between a top and a bottom colour.
 * Most tests hand quads straight to ModifyVertices; the later ones go through ModifyMesh or draw a
 * widget and read the resulting frame. Global mode spreads the gradient over the whole mesh by
 * position, while local mode goes by a vertex's place in its group of four. Unless
 * overwriteAllColor is set, vertices are recoloured when their colour matches the widget's, so the
 * quads carry that colour by default.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShapes.h"
#include "game/effects/GradientText.h"

namespace game {
namespace {

using engine::Color;
using engine::ColorF;
using engine::Vertex;

// The widget's colour, which is also the default colour of the test quads. Its three channels
// differ, so a mixed-up channel would show in the products.
constexpr Color own{200, 100, 50, 255};

// The image is added before the effect, so the effect joins an object that already has the widget
// it recolours. Member order matters here as each initialiser uses the ones above it.
struct Gradient : ::testing::Test {
    engine::Engine engine{std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 1, 1)), 1};
    engine::Scene& scene = load();
    engine::GameObject& object = scene.createObject("Label");
    engine::Image& widget = object.addComponent<engine::Image>();
    GradientText& effect = object.addComponent<GradientText>();

    Gradient() {
        widget.color = own;
        effect.topVertex = {1, 0.5f, 0.3f, 1};
        effect.bottomVertex = {0.2f, 0.2f, 0.2f, 0.4f};
    }
    engine::Scene& load() {
        engine.scenes().registerScene("T", [](engine::Scene&) {});
        return engine.scenes().loadScene("T");
    }
    /// Glyph-like quads side by side, 10 wide, from y 0 (top) to 20.
    static std::vector<Vertex> quads(int n, Color c = own) {
        std::vector<Vertex> out;
        for (int i = 0; i < n; ++i) engine::ui_shapes::quad(out, {10.f * i, 0, 10, 20}, c);
        return out;
    }
};

// Each channel is the widget's byte times the gradient's fraction. Top: 200 x 1, 100 x 0.5, 50 x
// 0.3 and 255 x 1 give 200, 50, 15, 255. Bottom: 200, 100 and 50 x 0.2 with 255 x 0.4 give 40, 20,
// 10, 102.
const Color topProduct{200, 50, 15, 255};
const Color bottomProduct{40, 20, 10, 102};

TEST_F(Gradient, GlobalVerticalRunsFromTheTopColourToTheBottomColour) {
    auto v = quads(2);
    // A middle row, half way down, gets the mean of both ends.
    v.push_back({{5, 10}, own});
    effect.ModifyVertices(v);
    for (auto& x : v) {
        if (x.position.y == 0) {
            EXPECT_EQ(x.color, topProduct);
        } else if (x.position.y == 20) {
            EXPECT_EQ(x.color, bottomProduct);
        }
    }
    // mean gradient (0.6, 0.35, 0.25, 0.7) times the colour
    EXPECT_EQ(v.back().color, (Color{120, 35, 13, 179}));
}

TEST_F(Gradient, DiagonalDirectionsDrawAsVerticalInGlobalMode) {
    for (auto dir : {GradientDir::DiagonalLeftToRight, GradientDir::DiagonalRightToLeft}) {
        // Set again on each pass, because in global mode ModifyVertices writes Vertical back into
        // the field.
        effect.gradientDir = dir;
        auto v = quads(1);
        effect.ModifyVertices(v);
        EXPECT_EQ(effect.gradientDir, GradientDir::Vertical);
        EXPECT_EQ(v[0].color, topProduct);
        EXPECT_EQ(v[2].color, bottomProduct);
    }
}

TEST_F(Gradient, GlobalHorizontalRunsFromTheFirstVertexToTheLast) {
    effect.gradientDir = GradientDir::Horizontal;
    auto v = quads(2);  // first vertex at x 0, last (top left of the second quad) at x 10
    effect.ModifyVertices(v);
    for (auto& x : v) {
        // The range is taken from the first and last vertex, x 0 to 10, though the mesh reaches
        // 20. Vertices beyond that range hold the bottom colour and are not extrapolated.
        Color expect = x.position.x == 0 ? topProduct : bottomProduct;  // x 10 and 20: at or past the low end
        EXPECT_EQ(x.color, expect) << "x " << x.position.x;
    }
}

TEST_F(Gradient, OnlyVerticesOfTheWidgetsColourChangeUnlessOverwriting) {
    // Stands for a glyph coloured by its own tag: its colour differs from the widget's, so the
    // first call must leave it alone.
    const Color tagged{40, 255, 0, 255};
    auto v = quads(1, tagged);
    auto before = v;
    effect.ModifyVertices(v);
    EXPECT_EQ(v[0].color, before[0].color);
    // Global mode wants an exact match; one byte off is another colour.
    auto near = quads(1, {201, 100, 50, 255});
    effect.ModifyVertices(near);
    EXPECT_EQ(near[0].color, (Color{201, 100, 50, 255}));
    effect.overwriteAllColor = true;
    effect.ModifyVertices(v);
    // With overwriting on, the vertex's own colour is multiplied, not the widget's: 40 x 1, 255 x
    // 0.5 = 127.5 rounded to 128, and 0 x 0.3.
    EXPECT_EQ(v[0].color, (Color{40, 128, 0, 255}));
}

TEST_F(Gradient, LocalModeColoursByPositionInGroupsOfFour) {
    effect.gradientMode = GradientMode::Local;
    effect.overwriteAllColor = true;
    const Color T = topProduct, B = bottomProduct, M{120, 35, 13, 179};
    struct Case {
        GradientDir dir;
        Color expect[4];
    };
    // The four entries belong to places 0 to 3 of a group. One diagonal gives the end colours to
    // places 0 and 2, the other to 1 and 3, and the two places between take the mean M.
    const Case cases[] = {{GradientDir::Vertical, {T, T, B, B}},
                          {GradientDir::Horizontal, {T, B, B, T}},
                          {GradientDir::DiagonalLeftToRight, {T, M, B, M}},
                          {GradientDir::DiagonalRightToLeft, {M, T, M, B}}};
    for (auto& c : cases) {
        effect.gradientDir = c.dir;
        auto v = quads(1);  // six vertices: positions 4 and 5 start the next group
        effect.ModifyVertices(v);
        // The index modulo four picks the expected colour, so vertices 4 and 5 take entries 0 and
        // 1 whatever corner of the quad they lie on.
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_EQ(v[i].color, c.expect[i % 4]) << int(c.dir) << " vertex " << i;
        EXPECT_EQ(effect.gradientDir, c.dir) << "local mode keeps the direction";
    }
}

TEST_F(Gradient, LocalModeComparesCarefully) {
    // The tolerance is 0.003 in either direction. A difference of 0.0029 still matches, while
    // 0.0031 in alpha alone is enough to fail.
    EXPECT_TRUE(GradientText::CompareCarefully({0.5f, 0.5f, 0.5f, 1}, {0.5029f, 0.4971f, 0.5f, 1}));
    EXPECT_FALSE(GradientText::CompareCarefully({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.9969f}));
    effect.gradientMode = GradientMode::Local;
    // Red 201 against the widget's 200 differs by about 0.0039 as a fraction, so even the tolerant
    // comparison of local mode rejects it.
    auto v = quads(1, {201, 100, 50, 255});  // 1/255 is more than 0.003 away
    effect.ModifyVertices(v);
    EXPECT_EQ(v[0].color, (Color{201, 100, 50, 255}));
}

TEST_F(Gradient, DisabledEffectLeavesTheMeshAlone) {
    effect.setEnabled(false);
    auto v = quads(1);
    // Goes through ModifyMesh, the entry point where the enabled state must count, unlike the
    // direct ModifyVertices calls above.
    effect.ModifyMesh(v);
    EXPECT_EQ(v[0].color, own);
}

TEST_F(Gradient, RecoloursTheWidgetItIsAttachedTo) {
    EXPECT_EQ(effect.targetGraphic, &widget);
    engine::RenderFrame frame;
    // Nothing calls the effect here: drawing the widget has to run it before the mesh reaches the
    // frame.
    widget.draw(frame);
    ASSERT_EQ(frame.items().size(), 1u);
    auto& verts = frame.items()[0].mesh.vertices;
    float top = verts[0].position.y, bottom = verts[2].position.y;
    // Guards the two checks below: y grows downwards, so vertex 0 must really be above vertex 2
    // for "top" and "bottom" to mean anything.
    ASSERT_LT(top, bottom);
    EXPECT_EQ(verts[0].color, topProduct);
    EXPECT_EQ(verts[2].color, bottomProduct);
}

TEST(GradientLabel, GlyphsTakeTheTopColourAboveAndTheBottomColourBelow) {
    engine::Engine engine{std::make_unique<engine::FixedClock>(engine::DateTime::fromCivil(2026, 1, 1)), 1};
    engine.scenes().registerScene("T", [](engine::Scene&) {});
    auto& o = engine.scenes().loadScene("T").createObject("Title");
    auto& text = o.addComponent<engine::Text>();
    text.text = "a<color=red>b</color>";
    auto& effect = o.addComponent<GradientText>();
    // The bottom colour is left at its default, which the second band shows to be black.
    effect.topVertex = {1, 1, 0, 1};
    engine::RenderFrame frame;
    text.draw(frame);
    // "a" in two bands (yellow over black); the tagged "b" keeps its red.
    ASSERT_EQ(frame.items().size(), 3u);
    EXPECT_EQ(frame.items()[0].text.color, (Color{255, 255, 0, 255}));
    EXPECT_EQ(frame.items()[1].text.color, (Color{0, 0, 0, 255}));
    EXPECT_LT(frame.items()[0].clipY, frame.items()[1].clipY);
    EXPECT_EQ(frame.items()[2].text.text, "b");
    EXPECT_EQ(frame.items()[2].text.color, (Color{255, 0, 0, 255}));
}

}  // namespace
}  // namespace game
