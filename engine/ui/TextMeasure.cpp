/*
 * Walks UTF-8 by code point and derives the fallback width from their count, so a two-byte letter
 * is as wide as a one-byte one.
 */
#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace engine {

size_t codePointLength(std::string_view utf8) {
    if (utf8.empty()) return 0;
    auto lead = static_cast<unsigned char>(utf8[0]);
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 1;
    // A sequence cut short by the end of the view, or with a wrong continuation byte below, counts
    // as one byte, so codePointCount keeps advancing and stays in bounds.
    if (n > utf8.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return 1;
    return n;
}

size_t codePointCount(std::string_view utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); i += codePointLength(utf8.substr(i))) ++count;
    return count;
}

float TextMeasure::width(std::string_view text, float size, bool bold) const {
    return float(codePointCount(text)) * size * (bold ? 0.6f : 0.55f);
}

const TextMeasure& TextMeasure::fallback() {
    static const TextMeasure instance;
    return instance;
}

}  // namespace engine
