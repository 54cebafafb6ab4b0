/*
 * Checks a parser that turns markup into a flat list of runs, each a piece of text with one colour
 * and a bold flag. A table pairs markup with the runs expected from it and feeds one parameterised
 * test; separate tests cover alpha and the parsing of single colour values. Markup the parser does
 * not accept stays in the output as plain text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr Color white{255, 255, 255, 255};
constexpr Color red{255, 0, 0, 255};
constexpr Color lime{0x28, 0xFF, 0x00, 0xFF};
constexpr Color yellow{255, 255, 0, 255};

// Runs that leave out the third value are not bold: aggregate initialisation gives that field its
// default.
struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoRuns) {
    // White is the label's own colour, which text outside any colour tag receives.
    EXPECT_EQ(parseRichText(GetParam().markup, white), GetParam().runs) << GetParam().markup;
}

// Empty markup gives no runs at all, not one empty run. When an opening tag is refused, its closer
// has nothing to close and stays as text too, joined with the rest in a single run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(Case{"plain", {{"plain", white}}},
                      Case{"a <color=#28FF00FF>(+5)</color> b",
                           {{"a ", white}, {"(+5)", lime}, {" b", white}}},
                      Case{"<color=red>3</color>/5", {{"3", red}, {"/5", white}}},
                      Case{"<color=#33FF00>x</color>", {{"x", {0x33, 0xFF, 0x00, 255}}}},
                      Case{"<color=\"yellow\">y</color>", {{"y", yellow}}},
                      // Nesting: the inner colour ends and the outer one resumes.
                      Case{"<color=red>a<color=yellow>b</color>c</color>d",
                           {{"a", red}, {"b", yellow}, {"c", red}, {"d", white}}},
                      Case{"<b>x</b>y", {{"x", white, true}, {"y", white}}},
                      // Closing an outer tag closes what was opened inside it.
                      Case{"<color=red>a<b>b</color>c", {{"a", red}, {"b", red, true}, {"c", white}}},
                      // Unclosed tags run to the end.
                      Case{"<color=red>open", {{"open", red}}},
                      // Unknown tags, bad values and stray closers stay as text.
                      Case{"<size=30>big</size>", {{"<size=30>big</size>", white}}},
                      Case{"<color=notacolor>x</color>", {{"<color=notacolor>x</color>", white}}},
                      Case{"<color=#12345>x", {{"<color=#12345>x", white}}},
                      Case{"x</color>", {{"x</color>", white}}},
                      Case{"a < b <color=red>c", {{"a < b ", white}, {"c", red}}},
                      Case{"broken <color=red", {{"broken <color=red", white}}}, Case{"<>", {{"<>", white}}},
                      Case{"", {}}));

TEST(RichText, TagAlphaFollowsTheLabelsAlpha) {
    auto runs = parseRichText("<color=red>x</color>", {255, 255, 255, 128});
    ASSERT_EQ(runs.size(), 1u);
    // The name red brings no alpha of its own, so the label's 128 carries over.
    EXPECT_EQ(runs[0].color, (Color{255, 0, 0, 128}));
}

TEST(RichText, ColourValues) {
    EXPECT_EQ(parseColor("#28FF00FF"), lime);
    EXPECT_EQ(parseColor("Red"), red);
    // In the short form each digit is doubled: F00 means FF0000.
    EXPECT_EQ(parseColor("#F00"), red);
    EXPECT_EQ(parseColor("#28ff0080"), (Color{0x28, 0xFF, 0, 0x80}));
    // G is not a hex digit, so the result is empty rather than a colour with a guessed part.
    EXPECT_FALSE(parseColor("#GG0000"));
    EXPECT_FALSE(parseColor(""));
}

}  // namespace
}  // namespace engine
