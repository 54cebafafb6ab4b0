/*
 * Turns numbers and strings into JSON text and reads typed values back out of parsed JSON, on top
 * of std::to_chars and nlohmann::json. On the way out, Writer appends to one string that take()
 * finally moves out. On the way in, Document owns the parsed tree, a Node is only a pointer into
 * it, and Reader checks type and range before it overwrites a field. A Node is therefore usable
 * only while its Document lives, and isObject() has to hold before a record is read from root().
 */
#include "engine/store/JsonDetail.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::json::detail {
namespace {

template <class T>
void appendChars(std::string& out, T v) {
    // Room for the longest text produced here: 20 characters for a 64-bit integer, 24 for a double
    // such as -2.2250738585072014e-308.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, result.ptr);
}

template <class F>
void appendReal(std::string& out, F v) {
    // NaN and the infinities have to be caught before to_chars, which would write "nan" or "inf"
    // and make the whole text unparsable.
    if (!std::isfinite(v)) {
        out.append("null");
        return;
    }
    // The string already holds earlier output, so the position is kept to let the negative zero
    // fix replace this number's characters and nothing before them.
    std::size_t start = out.size();
    appendChars(out, v);
    // "-0" would read back as the integer 0 and lose its sign.
    if (std::signbit(v) && v == 0) out.replace(start, std::string::npos, "-0.0");
}

/// Length of the valid UTF-8 sequence starting at text[i], or 0 when the
/// bytes there are not one (overlong forms and surrogates included).
std::size_t utf8Length(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // Leads below 0xC2 are ASCII, stray continuation bytes, or 0xC0 and 0xC1, which could only
    // start overlong two-byte forms. For example 0xE2 gives 3, so E2 82 AC is accepted while E2 82
    // at the end of the text is not.
    std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    // A length of at least 2 was established above, so this byte exists. It alone decides the
    // remaining cases: E0 80 80, for instance, would be a three-byte spelling of U+0000.
    unsigned char second = byte(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
    return length;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out.append("\\\"");
            return;
        case '\\':
            out.append("\\\\");
            return;
        case '\b':
            out.append("\\b");
            return;
        case '\f':
            out.append("\\f");
            return;
        case '\n':
            out.append("\\n");
            return;
        case '\r':
            out.append("\\r");
            return;
        case '\t':
            out.append("\\t");
            return;
        default:
            break;
    }
    static constexpr char hex[] = "0123456789abcdef";
    out.append("\\u00");
    out.push_back(hex[c >> 4]);
    out.push_back(hex[c & 0xF]);
}

}  // namespace

void Writer::integer(std::int64_t v) {
    appendChars(out_, v);
}
void Writer::unsignedInteger(std::uint64_t v) {
    appendChars(out_, v);
}
void Writer::number(float v) {
    appendReal(out_, v);
}
void Writer::number(double v) {
    appendReal(out_, v);
}

// Each round copies a run of plain bytes, then handles the one character that stopped it: an ASCII
// escape, a valid UTF-8 sequence or a bad byte. Every branch advances i by at least one, which is
// what ends the loop.
void Writer::string(std::string_view v) {
    // Models write their whole state on every change: plain runs (most of
    // every key and value) are copied at once, not byte by byte.
    auto plain = [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; };
    out_.push_back('"');
    std::size_t i = 0;
    while (i < v.size()) {
        const std::size_t start = i;
        while (i < v.size() && plain(static_cast<unsigned char>(v[i]))) ++i;
        out_.append(v.substr(start, i - start));
        if (i == v.size()) break;
        auto c = static_cast<unsigned char>(v[i]);
        if (c < 0x80) {
            appendEscaped(out_, c);
            ++i;
        } else if (std::size_t length = utf8Length(v, i)) {
            out_.append(v.substr(i, length));
            i += length;
        } else {
            // These three bytes are U+FFFD in UTF-8. Skipping just one input byte lets decoding
            // resume at the next possible lead, so a cut-off E2 82 yields two replacement
            // characters.
            out_.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    out_.push_back('"');
}

// Folds the library's three number kinds into one, since how a number was spelled must not decide
// which field accepts it. Binary and discarded values end up as Other.
Node::Type Node::type() const {
    switch (json_->type()) {
        case nlohmann::json::value_t::null:
            return Type::Null;
        case nlohmann::json::value_t::boolean:
            return Type::Bool;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return Type::Number;
        case nlohmann::json::value_t::string:
            return Type::String;
        case nlohmann::json::value_t::array:
            return Type::Array;
        case nlohmann::json::value_t::object:
            return Type::Object;
        default:
            return Type::Other;
    }
}

// Like string(), this needs a matching type(): get_ref throws on any other, so Reader compares the
// type first.
bool Node::boolean() const {
    return json_->get_ref<const bool&>();
}
const std::string& Node::string() const {
    return json_->get_ref<const std::string&>();
}
std::size_t Node::size() const {
    return json_->size();
}
Node Node::at(std::size_t index) const {
    return Node((*json_)[index]);
}

// The library's find() returns end() for a value that is not an object as well, so that case also
// gives nullopt.
std::optional<Node> Node::member(std::string_view name) const {
    auto it = json_->find(name);
    if (it == json_->end()) return std::nullopt;
    return Node(*it);
}

std::vector<std::string> Node::memberNames() const {
    std::vector<std::string> names;
    for (const auto& item : json_->items()) names.push_back(item.key());
    return names;
}

// path_ is the path of the object itself here, and empty for the root. An unknown "armor" is thus
// listed as "armor" at the top and as "player.armor" inside "player".
void Reader::reportUnknown(Node object, const std::vector<std::string_view>& known) {
    for (const std::string& name : object.memberNames()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        unknownMembers_->push_back(path_.empty() ? name : path_ + "." + name);
    }
}

// The unsigned case comes first because is_number_integer() is true for unsigned values too, and a
// value above the int64 maximum would otherwise be converted to a wrong one. Integral floats count
// as integers: 1e3 gives 1000, 1.5 gives none.
std::optional<std::int64_t> Node::asInt64() const {
    if (json_->is_number_unsigned()) {
        auto u = json_->get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(u)) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (json_->is_number_integer()) return json_->get<std::int64_t>();
    if (!json_->is_number_float()) return std::nullopt;
    double d = json_->get<double>();
    // 2^63 itself does not fit; every double below it and integral does.
    if (d != std::trunc(d) || d < -0x1p63 || d >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// Negative numbers give none instead of wrapping around. A literal of 2^64 is too big for the
// parser's integers, arrives as a double and is turned away by the upper bound.
std::optional<std::uint64_t> Node::asUint64() const {
    if (json_->is_number_unsigned()) return json_->get<std::uint64_t>();
    if (json_->is_number_integer()) {
        auto i = json_->get<std::int64_t>();
        if (i < 0) return std::nullopt;
        return static_cast<std::uint64_t>(i);
    }
    if (!json_->is_number_float()) return std::nullopt;
    double d = json_->get<double>();
    if (d != std::trunc(d) || d < 0 || d >= 0x1p64) return std::nullopt;
    return static_cast<std::uint64_t>(d);
}

// Integers are accepted as well, which matters because the writer emits 1.0 as "1". Integers
// beyond 2^53 may be rounded.
std::optional<double> Node::asDouble() const {
    if (!json_->is_number()) return std::nullopt;
    double d = json_->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// With exceptions off, malformed text yields a discarded value, for which isObject() is false.
// Either way json_ is set, so isObject() and root() can dereference it.
Document::Document(std::string_view text) {
    try {
        json_ = std::make_unique<nlohmann::json>(
            nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false));
    } catch (const std::exception&) {
        // Only allocation failures get here; treated like unparsable text.
        json_ = std::make_unique<nlohmann::json>(nlohmann::json::value_t::discarded);
    }
}

// Defined here because the header only forward-declares nlohmann::json, and unique_ptr needs the
// complete type to delete it.
Document::~Document() = default;

bool Document::isObject() const {
    return json_->is_object();
}

bool Reader::readReal(Node n, double& v) {
    std::optional<double> d = n.asDouble();
    if (!d) return false;
    v = *d;
    return true;
}

bool Reader::readReal(Node n, float& v) {
    // A number that would round to infinity has no float to become. The
    // bound is halfway between the largest float and the next power of two;
    // below it the number rounds to a finite float (the largest one's
    // shortest text, 3.4028235e+38, lies slightly above that float).
    std::optional<double> d = n.asDouble();
    // The test precedes the cast and the assignment, so 3.41e38 is refused and v keeps its old
    // value.
    if (!d || std::fabs(*d) >= 0x1.ffffffp127) return false;
    v = static_cast<float>(*d);
    return true;
}

}  // namespace engine::json::detail
