/*
 * Converts a map of preferences to a checksummed byte format and back. encode() writes the header,
 * the entry count, the entries with their lengths and finally a CRC over all of that. decode()
 * goes the other way, checking the CRC first and then moving a Cursor through the body, and gives
 * up on the first mismatch. format() supplies the value text to both encode() and entrySize(),
 * which keeps the predicted sizes equal to the bytes written.
 */
#include "engine/store/PrefFile.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace engine::PrefFile {
namespace {

constexpr std::string_view magic = "TWPREFS 1\n";
constexpr std::string_view trailerTag = "CRC ";
constexpr std::size_t trailerSize = 4 + 8 + 1;  // "CRC " + 8 hex digits + "\n"

// The usual reflected CRC-32, handled a byte at a time with a table that is built on the first
// call. Changing the table, the starting value or the final inversion would make existing files
// fail their check.
std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The letters follow the order of PrefValue's alternatives: int, float, string. Reordering the
// variant without this literal would label values with the wrong kind.
char kindLetter(const PrefValue& value) {
    return "ifs"[value.index()];
}

// Succeeds only if the number uses up the whole text, so "12x", " 12" and an empty string all
// fail. `out` may have been written even then ("12x" leaves 12), so callers must go by the result.
// The optional base is for integers, such as 16 for the checksum.
template <class T, class... Base>
bool parseWhole(std::string_view text, T& out, Base... base) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out, base...);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

/// Reads the file front to back; every step fails on anything unexpected.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool literal(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    /// A decimal count followed by `end`.
    bool count(std::size_t& out, char end) {
        // At most 12 digits are accepted. On "4 2\n" with a space as `end`, this stores 4 and
        // leaves "2\n" for the next call; on failure nothing is consumed.
        std::size_t stop = rest_.find(end);
        if (stop == std::string_view::npos || stop == 0 || stop > 12) return false;
        if (!parseWhole(rest_.substr(0, stop), out)) return false;
        rest_.remove_prefix(stop + 1);
        return true;
    }
    bool bytes(std::size_t n, std::string_view& out) {
        // The length comes from the file, so it is compared with what is left before the view is
        // cut. The result points into the text given to the constructor and copies nothing.
        if (n > rest_.size()) return false;
        out = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return true;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// Strings are taken as they are, even when empty. Numbers must parse completely and fit their
// type, and an unknown letter gives none.
std::optional<PrefValue> parseValue(char kind, std::string_view text) {
    if (kind == 's') return PrefValue(std::string(text));
    if (kind == 'i') {
        int i = 0;
        if (parseWhole(text, i)) return PrefValue(i);
    } else if (kind == 'f') {
        float f = 0;
        if (parseWhole(text, f)) return PrefValue(f);
    }
    return std::nullopt;
}

bool readEntry(Cursor& in, PrefEntries& entries) {
    std::string_view kind, key, value;
    std::size_t keyLength = 0, valueLength = 0;
    // Order matters, as each step consumes input: for "i 4 2\nGOLD25\n" the steps yield "i", 4, 2,
    // "GOLD" and "25". Because the lengths are read first, keys and values may themselves contain
    // spaces or newlines.
    if (!in.bytes(1, kind) || !in.literal(" ") || !in.count(keyLength, ' ') || !in.count(valueLength, '\n') ||
        !in.bytes(keyLength, key) || !in.bytes(valueLength, value) || !in.literal("\n")) {
        return false;
    }
    std::optional<PrefValue> parsed = parseValue(kind[0], value);
    // emplace() does not overwrite, so a key that occurs twice makes the file invalid.
    return parsed && entries.emplace(std::string(key), std::move(*parsed)).second;
}

}  // namespace

std::string format(const PrefValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    char buffer[32];
    char* end = buffer + sizeof buffer;
    auto result = std::holds_alternative<int>(value) ? std::to_chars(buffer, end, std::get<int>(value))
                                                     : std::to_chars(buffer, end, std::get<float>(value));
    return std::string(buffer, result.ptr);
}

// Has to mirror the layout in encode() byte for byte, since PrefStore enforces its size limit with
// it. "GOLD" with 25 takes 13 bytes: 6 for "i 4 2\n", 4 for the key, 2 for the value and 1 for the
// newline.
std::size_t entrySize(std::string_view key, const PrefValue& value) {
    const auto* string = std::get_if<std::string>(&value);
    const std::size_t text = string ? string->size() : format(value).size();
    // "K KEYLEN TEXTLEN\n" KEY TEXT "\n"
    return 1 + 1 + std::to_string(key.size()).size() + 1 + std::to_string(text).size() + 1 + key.size() +
           text + 1;
}

// Header, count line and trailer: for 2 entries 10 + 1 + 1 + 13 = 25 bytes. The count's digits
// matter, as going from 9 to 10 entries adds a byte.
std::size_t fileOverhead(std::size_t count) {
    return magic.size() + std::to_string(count).size() + 1 + trailerSize;
}

std::string encode(const PrefEntries& entries) {
    std::string out(magic);
    out.append(std::to_string(entries.size())).push_back('\n');
    for (const auto& [key, value] : entries) {
        std::string text = format(value);
        out.push_back(kindLetter(value));
        out.append(" ").append(std::to_string(key.size()));
        out.append(" ").append(std::to_string(text.size())).push_back('\n');
        out.append(key).append(text).push_back('\n');
    }
    char crc[9];
    // The checksum is taken before the trailer is appended and so covers exactly what decode()
    // calls the body. to_chars drops leading zeros, and the padding restores them: 0x1a2b is
    // written as "00001a2b".
    auto result = std::to_chars(crc, crc + sizeof crc, crc32(out), 16);
    std::string hex(crc, result.ptr);
    out.append(trailerTag).append(8 - hex.size(), '0').append(hex).push_back('\n');
    return out;
}

std::optional<PrefEntries> decode(std::string_view text) {
    // Without this minimum length the subtraction below could wrap around and the trailer could be
    // shorter than its fixed 13 bytes.
    if (text.size() < magic.size() + trailerSize) return std::nullopt;
    std::string_view body = text.substr(0, text.size() - trailerSize);
    std::string_view trailer = text.substr(body.size());
    std::uint32_t stored = 0;
    if (!trailer.starts_with(trailerTag) || trailer.back() != '\n' ||
        !parseWhole(trailer.substr(4, 8), stored, 16) || stored != crc32(body)) {
        return std::nullopt;
    }
    Cursor in(body);
    std::size_t count = 0;
    if (!in.literal(magic) || !in.count(count, '\n')) return std::nullopt;
    PrefEntries entries;
    for (std::size_t i = 0; i < count; ++i) {
        if (!readEntry(in, entries)) return std::nullopt;
    }
    // The count must match in both directions: too few entries fail in readEntry(), and bytes left
    // over after the last one fail here.
    if (!in.atEnd()) return std::nullopt;
    return entries;
}

}  // namespace engine::PrefFile
