/*
 * Exercises writing records to JSON text and reading them back, through records that hand their
 * members by name to a visitor in `fields`. One record covers many kinds of member with known
 * defaults, and its expected text is kept as a constant, so writing it again after a read shows
 * whether anything changed. A read returns false when the text as a whole is not a valid object. A
 * member of the wrong type does not fail the read: its field keeps its value and its path is added
 * to a list.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

#include "engine/store/Json.h"

namespace {

// Written as its number, so Green appears as 5. The one-byte base type sets the range a read
// accepts, which is why 256 and -1 are refused further down.
enum class Color : std::uint8_t { Red, Green = 5 };

// Serves as a nested record and as an array element. The order of the calls in `fields` is the
// order of the members in the text.
struct Inner {
    int a = 1;
    std::string s = "in";
    template <class Fields>
    void fields(Fields& f) {
        f("a", a);
        f("s", s);
    }
};

// The defaults here and `sampleText` must be changed together, since several tests compare one
// with the other. Most defaults differ from zero or empty, so a field wrongly reset by a read
// shows up.
struct Sample {
    bool b = false;
    int i = 7;
    unsigned u = 8;
    std::int8_t small = -3;
    std::int64_t big = 1;
    float f = 0.5f;
    double d = 0.25;
    std::string s = "text";
    Color e = Color::Green;
    std::vector<int> v{1, 2};
    Inner inner;
    std::vector<Inner> inners{Inner{}};
    std::vector<std::vector<int>> grid{{1}, {}};
    // The elements of a std::vector<bool> cannot be bound to a bool&, which sets this field apart
    // from the other arrays.
    std::vector<bool> flags{true};
    char letter = 'a';
    template <class Fields>
    void fields(Fields& f_) {
        f_("b", b);
        f_("i", i);
        f_("u", u);
        f_("small", small);
        f_("big", big);
        f_("f", f);
        f_("d", d);
        f_("s", s);
        f_("e", e);
        f_("v", v);
        f_("inner", inner);
        f_("inners", inners);
        f_("grid", grid);
        f_("flags", flags);
        f_("letter", letter);
    }
};

struct FloatBox {
    float f = 0;
    double d = 0;
    std::string s;
    template <class Fields>
    void fields(Fields& fs) {
        fs("f", f);
        fs("d", d);
        fs("s", s);
    }
};

// Adjacent literals join into one string without a line break. The enum and the char appear as the
// numbers 5 and 97.
constexpr const char* sampleText =
    R"({"b":false,"i":7,"u":8,"small":-3,"big":1,"f":0.5,"d":0.25,"s":"text","e":5,"v":[1,2],)"
    R"("inner":{"a":1,"s":"in"},"inners":[{"a":1,"s":"in"}],"grid":[[1],[]],"flags":[true],"letter":97})";

TEST(Json, WritesCompactMembersInDeclarationOrder) {
    Sample sample;
    EXPECT_EQ(engine::json::write(sample), sampleText);
}

TEST(Json, WriteReadWriteGivesTheSameText) {
    Sample original;
    original.b = true;
    // The limits of the types show that no digit or sign is lost at the ends of their ranges.
    original.i = std::numeric_limits<int>::min();
    original.u = std::numeric_limits<unsigned>::max();
    original.big = std::numeric_limits<std::int64_t>::max();
    original.f = 1e-7f;
    original.d = 1.0 / 3;
    // Mixes characters that need escaping with UTF-8 sequences of two, three and four bytes.
    original.s = "\"quoted\" \\ back\nnew\ttab \x01\x1f\x7f h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9D\x84\x9E";
    // Appended separately because assigning from a literal stops at the first zero byte.
    original.s.push_back('\0');
    original.e = Color::Red;
    original.v = {};
    original.inners = {Inner{3, "x"}, Inner{4, ""}};
    original.grid = {{}, {1, 2, 3}, {-4}};
    original.flags = {false, true, false};
    std::string text = engine::json::write(original);

    Sample copy;
    copy.inners.clear();
    std::vector<std::string> wrong;
    ASSERT_TRUE(engine::json::read(text, copy, &wrong));
    EXPECT_TRUE(wrong.empty());
    EXPECT_EQ(engine::json::write(copy), text);
    // Equal texts alone would not show a character lost in the first write, as both texts would
    // then lack it. Hence the direct comparison.
    EXPECT_EQ(copy.s, original.s);
}

TEST(Json, EscapesControlCharactersAndPassesUtf8Through) {
    FloatBox box;
    // The length of 11 counts the bytes after escapes are resolved. Only the quote, the backslash
    // and the codes below 0x20 change in the output; 0x7F and the two bytes of the accented letter
    // stay as they are.
    box.s = std::string("a\"b\\c\n\x01\x1f\x7f\xC3\xA9", 11);
    EXPECT_EQ(engine::json::write(box), R"({"f":0,"d":0,"s":"a\"b\\c\n\u0001\u001f)"
                                        "\x7f\xC3\xA9\"}");
}

// The inputs are a byte that never occurs in UTF-8, a lead byte with nothing after it, an encoded
// surrogate, an overlong form of the slash and a code point above U+10FFFF.
TEST(Json, InvalidUtf8IsWrittenAsReplacementCharacterSoTheTextStillParses) {
    // A stray byte must not make the whole saved record unreadable.
    for (std::string bad : {"a\xFF"
                            "b",
                            "\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF4\x90\x80\x80"}) {
        FloatBox box;
        box.s = bad;
        FloatBox back;
        ASSERT_TRUE(engine::json::read(engine::json::write(box), back)) << bad;
        // These three bytes are U+FFFD in UTF-8. At least one must be there; how many replace a
        // bad sequence is left open.
        EXPECT_NE(back.s.find("\xEF\xBF\xBD"), std::string::npos) << bad;
    }
}

TEST(Json, FloatsAndDoublesRoundTripExactly) {
    // The list holds the edges: both zeros, the largest, the smallest normal and the smallest
    // subnormal value. 16777217 has no exact float and is stored as 16777216.
    std::vector<float> floats{0.1f,
                              1e-7f,
                              3.4e38f,
                              -0.0f,
                              0.0f,
                              1.0f,
                              -2.5f,
                              16777217.0f,
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              -std::numeric_limits<float>::max()};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(42);
    while (floats.size() < 20000) {
        // Random bit patterns spread over the whole range of exponents, which evenly drawn numbers
        // would not. Infinities and NaNs are dropped because they are written as null.
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(f)) floats.push_back(f);
    }
    for (float f : floats) {
        FloatBox box;
        box.f = f;
        // The factor gives the double digits that a float cannot hold. Even the largest float
        // stays finite, since a double reaches much further.
        box.d = static_cast<double>(f) * 1.0000001;
        FloatBox back;
        ASSERT_TRUE(engine::json::read(engine::json::write(box), back));
        // Comparing bits tells -0.0 from 0.0, which == treats as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(f))
            << engine::json::write(box);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.d), std::bit_cast<std::uint64_t>(box.d));
    }
}

TEST(Json, NonFiniteFloatsAreWrittenAsNullAndKeepTheFieldOnRead) {
    FloatBox box;
    box.f = std::numeric_limits<float>::infinity();
    box.d = std::nan("");
    std::string text = engine::json::write(box);
    EXPECT_EQ(text, R"({"f":null,"d":null,"s":""})");
    FloatBox back;
    // Differs from the default of 0, so a read that reset the field on null would be noticed.
    back.f = 2;
    std::vector<std::string> wrong;
    ASSERT_TRUE(engine::json::read(text, back, &wrong));
    EXPECT_EQ(back.f, 2);
    EXPECT_EQ(wrong, (std::vector<std::string>{"f", "d"}));
}

TEST(Json, ReadOverwritesInPlace) {
    Sample r;
    r.i = 99;
    r.inner.s = "kept";
    r.inners = {Inner{5, "old"}, Inner{6, "old"}};
    // The text leaves out some members, orders others differently from the record and adds an
    // unknown one with nested content, which must be passed over as a whole.
    ASSERT_TRUE(
        engine::json::read(R"({"u":3,"inner":{"a":42},"inners":[{"s":"new"}],"unknown":[1,{}],"f":2})", r));
    EXPECT_EQ(r.i, 99);  // no member: keeps its value
    EXPECT_EQ(r.u, 3u);
    EXPECT_EQ(r.inner.a, 42);
    EXPECT_EQ(r.inner.s, "kept");    // a nested record is overwritten member by member
    ASSERT_EQ(r.inners.size(), 1u);  // an array is replaced whole...
    EXPECT_EQ(r.inners[0].a, 1);     // ...its elements starting from default values
    EXPECT_EQ(r.inners[0].s, "new");
    EXPECT_EQ(r.f, 2.0f);  // an integer is a fine float
}

TEST(Json, MemberOfWrongTypeKeepsItsFieldAndIsReportedByPath) {
    struct Case {
        const char* text;
        std::vector<std::string> wrong;
    };
    // Many numbers lie one step outside their field's range: 2147483648 for an int, 128 for a
    // signed byte, 9223372036854775808 for 64 bits. 1e39 is beyond the largest float, about
    // 3.4e38. The last case shows that reading goes on after a mismatch and lists the paths in the
    // order of the text.
    const Case cases[] = {
        {R"({"i":"5"})", {"i"}},
        {R"({"i":1.5})", {"i"}},
        {R"({"i":2147483648})", {"i"}},
        {R"({"i":-2147483649})", {"i"}},
        {R"({"i":1e300})", {"i"}},
        {R"({"u":-1})", {"u"}},
        {R"({"small":128})", {"small"}},
        {R"({"big":9223372036854775808})", {"big"}},
        {R"({"e":256})", {"e"}},
        {R"({"e":-1})", {"e"}},
        {R"({"letter":256})", {"letter"}},
        {R"({"b":1})", {"b"}},
        {R"({"f":"0.5"})", {"f"}},
        {R"({"f":1e39})", {"f"}},
        {R"({"d":true})", {"d"}},
        {R"({"s":null})", {"s"}},
        {R"({"s":5})", {"s"}},
        {R"({"v":{}})", {"v"}},
        {R"({"inner":[]})", {"inner"}},
        {R"({"inner":{"a":"x","s":1}})", {"inner.a", "inner.s"}},
        {R"({"grid":[[]],"flags":[1]})", {"flags[0]"}},
        {R"({"b":null,"i":[],"u":{},"inners":"x"})", {"b", "i", "u", "inners"}},
    };
    for (const Case& c : cases) {
        Sample r;
        std::vector<std::string> wrong;
        ASSERT_TRUE(engine::json::read(c.text, r, &wrong)) << c.text;
        EXPECT_EQ(wrong, c.wrong) << c.text;
        Sample untouched;
        // The case with "grid" is the exception that changes the record. Its arrays are valid and
        // replace the old ones: the grid becomes one empty row, and the flags become one element
        // left at false, because 1 is not a bool.
        if (std::string(c.text).find("grid") == std::string::npos) {
            EXPECT_EQ(engine::json::write(r), sampleText) << c.text;
        } else {
            untouched.grid = {{}};
            untouched.flags = {false};
            EXPECT_EQ(engine::json::write(r), engine::json::write(untouched)) << c.text;
        }
    }
}

TEST(Json, ArrayElementsOfWrongTypeAreReportedWithTheirIndex) {
    Sample r;
    std::vector<std::string> wrong;
    ASSERT_TRUE(engine::json::read(R"({"inners":[{"a":1},{"a":"x"}],"grid":[[1],[2,"y"]]})", r, &wrong));
    EXPECT_EQ(wrong, (std::vector<std::string>{"inners[1].a", "grid[1][1]"}));
    // The bad element keeps its place with the default 0, so elements after it would not move to
    // another index.
    EXPECT_EQ(r.grid, (std::vector<std::vector<int>>{{1}, {2, 0}}));
}

TEST(Json, IntegralNumbersInAnyNotationFitIntegerFields) {
    Sample r;
    std::vector<std::string> wrong;
    // What counts is the value and not the notation: 3.0 has no fraction and 4e2 is 400. The other
    // two are the lowest values their fields can hold.
    ASSERT_TRUE(
        engine::json::read(R"({"i":3.0,"u":4e2,"big":-9223372036854775808,"small":-128})", r, &wrong));
    EXPECT_TRUE(wrong.empty());
    EXPECT_EQ(r.i, 3);
    EXPECT_EQ(r.u, 400u);
    EXPECT_EQ(r.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.small, -128);
}

// In the text with the stray x, the member before it is well formed, and still `i` must not become
// 1.
TEST(Json, TextThatIsNotAnObjectIsRefusedAndChangesNothing) {
    for (std::string_view text :
         {"", "[1]", "5", "null", "\"s\"", "{", R"({"i":})", R"({"i":1}x)", "{\"i\":1,}"}) {
        Sample r;
        EXPECT_FALSE(engine::json::read(text, r)) << text;
        EXPECT_EQ(engine::json::write(r), sampleText);
    }
}

// Every file of the JSON parsing test suite, read into a record with fields
// of each kind: nothing may crash, valid objects read, invalid texts fail.
TEST(Json, SurvivesTheParsingTestSuite) {
    // The macro has to be a string literal, because it is joined to the path by literal
    // concatenation.
    std::filesystem::path folder = TW_TESTDATA_DIR "/json-test-suite/test_parsing";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses keep this from being parsed as the declaration of a function.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string name = entry.path().filename().string();
        Sample r;
        std::vector<std::string> wrong;
        bool ok = engine::json::read(text, r, &wrong);
        ++files;
        // Names with neither prefix have no required result; reading them must simply not crash.
        if (name.starts_with("n_")) {
            EXPECT_FALSE(ok) << name;
        } else if (name.starts_with("y_")) {
            // A valid text may hold an array or a plain value, which a record cannot be read from.
            // The first character after white space decides which result is expected.
            std::size_t first = text.find_first_not_of(" \t\r\n");
            EXPECT_EQ(ok, first != std::string::npos && text[first] == '{') << name;
        }
    }
    // Without this, an empty or partly copied folder would pass with little or nothing tested.
    EXPECT_GT(files, 300);
}

}  // namespace
