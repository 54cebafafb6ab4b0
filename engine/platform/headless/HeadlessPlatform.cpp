#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessPlatform::screenshot(const RenderFrame&, const std::filesystem::path& file) {
    Log::error("no window to take a screenshot of (" + file.string() + "); run without --headless");
    return false;
}

float HeadlessPlatform::measureText(const std::string& text, float size, bool bold) {
    // Counts code points, not bytes, so accented names measure like plain ones.
    size_t glyphs = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++glyphs;
    return static_cast<float>(glyphs) * size * (bold ? 0.62f : 0.58f);
}

}  // namespace engine
