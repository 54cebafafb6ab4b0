/*
 * Rasterises each text run once and keeps its pixels in a map keyed by text, pixel size and
 * weight, beside a list of the same keys in order of use. get() and surface() look a run up with
 * find() and fall back on make(), which evicts older runs before it stores the new one. use()
 * stamps a run with the current frame number, and trim() stops at the first run so stamped.
 * newFrame() advances that number, which is what lets earlier runs be freed.
 */
#include "engine/platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The first folder that has the file wins. Only its existence is checked; whether it opens as a
// font shows later, in font().
std::string findFont(const char* file) {
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                            "/usr/local/share/fonts/dejavu/"}) {
        const std::string path = std::string(dir) + file;
        if (std::filesystem::exists(path)) return path;
    }
    return "";
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    regularPath_ = findFont("DejaVuSans.ttf");
    boldPath_ = findFont("DejaVuSans-Bold.ttf");
    // Without a bold file, bold text is drawn with the regular one. fonts_ still keys it apart, so
    // that file is opened once for each weight.
    if (boldPath_.empty()) boldPath_ = regularPath_;
    if (regularPath_.empty())
        Log::error("DejaVu fonts not found; text will not be drawn (install fonts-dejavu-core)");
}

// Needs the renderer and SDL_ttf still running: destroying an SDL renderer frees its textures too,
// and fonts must be closed before TTF_Quit.
SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        SDL_FreeSurface(entry.pixels);
    }
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::font(int pixelSize, bool bold) {
    if (!hasFont()) return nullptr;
    // Looking a font up inserts a null slot when there is none. A failed open leaves it null, so
    // the next call for that size and weight tries again.
    auto& slot = fonts_[{pixelSize, bold}];
    if (!slot) {
        slot = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), pixelSize);
        if (!slot) Log::error(std::string("cannot open font: ") + TTF_GetError());
    }
    return slot;
}

int SdlTextCache::measure(const std::string& text, int pixelSize, bool bold) {
    int w = 0, h = 0;
    if (TTF_Font* f = font(pixelSize, bold); f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
    return w;
}

void SdlTextCache::newFrame() {
    // The last picture's runs stay whatever they take: the next picture is
    // most likely the same screen.
    const size_t lastPicture = pictureBytes_;
    // Must come before trim(), which would otherwise take the last picture's runs for current ones
    // and stop there.
    ++frame_;
    pictureBytes_ = 0;
    trim(std::max(budgetBytes, lastPicture));
}

void SdlTextCache::use(Entry& entry) {
    // A run drawn several times in one picture adds its bytes once.
    if (entry.frame == frame_) return;
    entry.frame = frame_;
    pictureBytes_ += entry.bytes;
}

void SdlTextCache::trim(size_t keepBytes) {
    while (bytes_ > keepBytes && !ages_.empty()) {
        auto oldest = entries_.find(ages_.back());
        // Runs are moved to the front when used, so once the back one belongs to this picture, so
        // do those ahead of it. bytes_ may then stay above keepBytes.
        if (oldest->second.frame == frame_) return;  // every run left is in this picture
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        SDL_FreeSurface(oldest->second.pixels);
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
        ages_.pop_back();
    }
}

SdlTextCache::Entry* SdlTextCache::find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // Splicing moves the node without invalidating iterators, so the entry's `age` still points at
    // its own key.
    ages_.splice(ages_.begin(), ages_, it->second.age);
    use(it->second);
    return &it->second;
}

// Rasterises a run once; the surface is kept so a software frame can blend
// it and a texture can be made from it when the GPU path needs one.
SdlTextCache::Entry* SdlTextCache::make(Key key) {
    TTF_Font* f = font(std::get<1>(key), std::get<2>(key));
    if (!f) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(f, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return nullptr;
    // Bytes of the surface rows, padding included: a pitch of 400 and 20 rows make 8000. A texture
    // made later is not counted.
    const size_t bytes = static_cast<size_t>(argb->pitch) * static_cast<size_t>(argb->h);
    // Makes room before the run is added. A run larger than the whole budget asks for 0, since the
    // unsigned subtraction would wrap.
    trim(budgetBytes > bytes ? budgetBytes - bytes : 0);
    // The list copies the key here, before the map takes it by move below; the entry then stores
    // the iterator to this front node.
    ages_.push_front(key);
    auto [it, inserted] =
        entries_.emplace(std::move(key), Entry{nullptr, argb, argb->w, argb->h, ages_.begin(), 0, bytes});
    bytes_ += bytes;
    use(it->second);
    return &it->second;
}

SDL_Texture* SdlTextCache::get(const std::string& text, int pixelSize, bool bold, int& width, int& height) {
    if (text.empty()) return nullptr;
    Key key{text, pixelSize, bold};
    Entry* entry = find(key);
    if (!entry) entry = make(std::move(key));
    if (!entry) return nullptr;
    // Made on the first GPU request and kept with the run. If SDL fails, the pointer stays null,
    // so the next get() tries again; width and height are set all the same, but not when there is
    // no run.
    if (!entry->texture) entry->texture = SDL_CreateTextureFromSurface(renderer_, entry->pixels);
    width = entry->width;
    height = entry->height;
    return entry->texture;
}

SDL_Surface* SdlTextCache::surface(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    Key key{text, pixelSize, bold};
    Entry* entry = find(key);
    if (!entry) entry = make(std::move(key));
    return entry ? entry->pixels : nullptr;
}

}  // namespace engine
