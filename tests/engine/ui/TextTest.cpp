#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Fallback metrics: 0.55 of the size per character, lines 1.2 sizes apart.
struct TextWidget : test::UiFixture, ::testing::Test {
    Text& text = widget("Label", {100, 50, 110, 100}).addComponent<Text>();
    TextWidget() { text.fontSize = 20; }  // 11 px per character
};

TEST_F(TextWidget, WrapsAtSpacesAndKeepsColours) {
    // Tags take no room. "aaaa bbbb" needs 9 * 11 = 99 px and fits; with " cc" it would be 132, so
    // cc starts the second line, still red, and the space at the break is dropped.
    text.text = "aaaa <color=red>bbbb cc</color>";
    auto placed = text.layout();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].run.text, "aaaa ");
    EXPECT_EQ(placed[1].run.text, "bbbb");
    EXPECT_EQ(placed[1].run.color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(placed[2].run.text, "cc");
    EXPECT_FLOAT_EQ(placed[2].x, 100);
    EXPECT_FLOAT_EQ(placed[2].y, 50 + 24);
}

TEST_F(TextWidget, AlignsInTheRectangleAndBreaksAtNewlines) {
    text.text = "ab\ncd";
    text.alignment = TextAnchor::LowerRight;
    auto placed = text.layout();
    ASSERT_EQ(placed.size(), 2u);
    // Two characters are 22 px wide and end at the right edge, 210. Two lines of 24 px end at the
    // bottom, 150.
    EXPECT_FLOAT_EQ(placed[1].x, 210 - 22);
    EXPECT_FLOAT_EQ(placed[1].y, 150 - 24);
    EXPECT_FLOAT_EQ(placed[0].y, 150 - 48);
}

TEST_F(TextWidget, DrawsOneItemPerRunWithoutMarkup) {
    text.wrap = false;
    text.text = "Cost <color=#28FF00FF>5</color>";
    RenderFrame frame;
    text.draw(frame);
    ASSERT_EQ(frame.items().size(), 2u);
    EXPECT_TRUE(frame.items()[1].isText);
    EXPECT_EQ(frame.items()[1].text.text, "5");
    EXPECT_EQ(frame.items()[1].text.color, (Color{0x28, 0xFF, 0, 0xFF}));
    // The space after Cost counts: five characters put the second run 55 px to the right.
    EXPECT_FLOAT_EQ(frame.items()[1].text.position.x, 100 + 5 * 11);
}

// A larger text size grows each text as far as it still fits its
// rectangle (110 x 100 here), and never past the point where it fits no more.
TEST_F(TextWidget, ALargerTextSizeGrowsEachTextAsFarAsItFits) {
    text.wrap = false;
    text.text = "ab";
    EXPECT_FLOAT_EQ(text.drawnSize(), 20) << "without the service every text keeps its size";
    auto scale = std::make_shared<TextScale>();
    engine.provide<TextScale>(scale);
    scale->factor = 1.2f;
    const struct {
        const char* text;
        float drawn;
        bool fits;
    } cases[] = {
        {"ab", 24, true},            // room to spare: the full scale
        {"aaaaaaaaa", 22, true},     // 9 characters: 119 px at 24, 114 at 23, 109 at 22
        {"aaaaaaaaaa", 20, true},    // fits only at its own size (110 px)
        {"aaaaaaaaaaa", 20, false},  // too wide even at its own size: stays, and says so
    };
    for (const auto& c : cases) {
        text.text = c.text;
        EXPECT_FLOAT_EQ(text.drawnSize(), c.drawn) << c.text;
        EXPECT_EQ(text.fits(), c.fits) << c.text;
    }
}

}  // namespace
}  // namespace engine
