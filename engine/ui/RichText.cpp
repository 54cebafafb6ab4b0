/*
 * Turns marked-up text into runs of one look, and colour values into colours. parseRichText scans
 * for tags while keeping a current colour and boldness; opening tags push the previous look on a
 * stack and closing tags restore it. Text goes out through one helper that joins neighbours of
 * equal look, and whatever is not accepted as a tag goes out the same way, unchanged.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

struct Named {
    std::string_view name;
    uint32_t rgba;
};
constexpr Named namedColors[] = {
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
};

// The length and digit checks come first so that from_chars below reads all eight digits and needs
// no error check.
std::optional<Color> parseHex(std::string_view hex) {
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    if (!std::all_of(hex.begin(), hex.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    std::string digits(hex);
    // Short forms are widened to RRGGBBAA in two steps: "F80" becomes "FF8800", then "FF8800FF",
    // which is opaque.
    if (digits.size() == 3) digits = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (digits.size() == 6) digits += "FF";
    uint32_t v = 0;
    std::from_chars(digits.data(), digits.data() + 8, v, 16);
    return Color::rgba(v);
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative char values, which UTF-8 bytes can
    // be.
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

enum class TagKind { Color, Bold };
// An open tag, with the colour and boldness that were in force before it.
struct Open {
    TagKind kind;
    Color color;
    bool bold;
};

}  // namespace

std::optional<Color> parseColor(std::string_view value) {
    // Strips one matching pair of quotes. The size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return parseHex(value.substr(1));
    // The table holds lower-case names, so the value is lowered to match "Red" or "RED".
    std::string name = lower(value);
    for (auto& n : namedColors)
        if (n.name == name) return Color::rgba(n.rgba);
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view markup, Color base, bool baseBold) {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    Color color = base;
    bool bold = baseBold;
    auto emit = [&](std::string_view text) {
        if (text.empty()) return;
        // Joining equal neighbours means "a<b></b>b" gives the single run "ab".
        if (!runs.empty() && runs.back().color == color && runs.back().bold == bold)
            runs.back().text += text;
        else
            runs.push_back({std::string(text), color, bold});
    };
    // Applies a tag's effect; false when the tag is not one we understand.
    auto apply = [&](std::string_view tag) {
        std::string name = lower(tag);
        // The comma operator runs left to right: save the old look, switch to bold, return true.
        if (name == "b") return stack.push_back({TagKind::Bold, color, bold}), bold = true, true;
        if (name.starts_with("color=")) {
            auto c = parseColor(tag.substr(6));
            // Returns before anything is pushed, so a bad colour leaves the stack as it was and
            // its later closing tag does not match it.
            if (!c) return false;
            stack.push_back({TagKind::Color, color, bold});
            color = *c;
            // Uses the base alpha, not the enclosing tag's, so nesting does not fade twice. Adding
            // 127 rounds to nearest: 128 over a base of 128 gives 16511 / 255 = 64.
            color.a = uint8_t((color.a * base.a + 127) / 255);
            return true;
        }
        TagKind kind;
        if (name == "/b")
            kind = TagKind::Bold;
        else if (name == "/color")
            kind = TagKind::Color;
        else
            return false;
        // Searches from the top of the stack, so the innermost open tag of this kind is found.
        auto it =
            std::find_if(stack.rbegin(), stack.rend(), [kind](const Open& o) { return o.kind == kind; });
        if (it == stack.rend()) return false;
        // Restore the look from before that tag; tags opened inside it close with it.
        color = it->color, bold = it->bold;
        // std::next(it).base() is the forward iterator to the element `it` refers to, so that tag
        // and those above it go. In "<b><color=red>x</b>y</color>", y has the base look and the
        // last tag stays as text.
        stack.erase(std::next(it).base(), stack.end());
        return true;
    };
    size_t pos = 0;
    while (pos < markup.size()) {
        size_t lt = markup.find('<', pos);
        if (lt == std::string_view::npos) break;
        size_t gt = markup.find('>', lt + 1);
        size_t nextLt = markup.find('<', lt + 1);
        if (gt == std::string_view::npos) break;
        // When there is no further "<", nextLt is npos, the largest size_t, and this test fails as
        // it should.
        if (nextLt < gt) {  // "a < b <color=red>": the first "<" is plain text
            emit(markup.substr(pos, nextLt - pos));
            pos = nextLt;
            continue;
        }
        // Must come before apply, so the text ahead of the tag keeps the old look.
        emit(markup.substr(pos, lt - pos));
        if (!apply(markup.substr(lt + 1, gt - lt - 1))) emit(markup.substr(lt, gt - lt + 1));
        pos = gt + 1;
    }
    // Emits the tail after the last tag, including a "<" that was never closed. With pos at the
    // end, substr gives an empty view and nothing is added.
    emit(markup.substr(pos));
    return runs;
}

}  // namespace engine
