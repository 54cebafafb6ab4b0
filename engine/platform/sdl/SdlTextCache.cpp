#include "engine/platform/sdl/SdlTextCache.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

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
    if (boldPath_.empty()) boldPath_ = regularPath_;
    if (regularPath_.empty()) Log::error("DejaVu fonts not found; text will not be drawn (install fonts-dejavu-core)");
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::font(int pixelSize, bool bold) {
    if (!hasFont()) return nullptr;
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

SDL_Texture* SdlTextCache::get(const std::string& text, int pixelSize, bool bold, int& width, int& height) {
    if (text.empty()) return nullptr;
    Key key{text, pixelSize, bold};
    if (auto it = entries_.find(key); it != entries_.end()) {
        ages_.splice(ages_.begin(), ages_, it->second.age);
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;

    if (entries_.size() >= capacity) {
        auto oldest = entries_.find(ages_.back());
        SDL_DestroyTexture(oldest->second.texture);
        entries_.erase(oldest);
        ages_.pop_back();
    }
    ages_.push_front(key);
    entries_.emplace(std::move(key), Entry{texture, width, height, ages_.begin()});
    return texture;
}

}  // namespace engine
