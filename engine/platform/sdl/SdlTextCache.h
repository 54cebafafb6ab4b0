#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace engine {

/// Rasterised text runs kept as white textures (tinted when drawn), so a
/// text that does not change is not rasterised again every frame. Fonts are
/// the DejaVu faces, opened once per pixel size. Holds the runs used last,
/// about `capacity` of them; a run handed out stays valid until the next
/// newFrame(), however many runs one picture has.
class SdlTextCache {
  public:
    SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    /// Starts a picture: runs handed out before may be freed from now on.
    void newFrame();
    /// The texture of `text` at `pixelSize`, or nullptr when it cannot be
    /// made (empty text, no font). Owned by the cache.
    SDL_Texture* get(const std::string& text, int pixelSize, bool bold, int& width, int& height);
    /// The same run as ARGB8888 pixels, for drawing without a GPU.
    SDL_Surface* surface(const std::string& text, int pixelSize, bool bold);
    /// Width of `text` at `pixelSize` in pixels.
    int measure(const std::string& text, int pixelSize, bool bold);
    bool hasFont() const { return !regularPath_.empty(); }

  private:
    TTF_Font* font(int pixelSize, bool bold);

    using Key = std::tuple<std::string, int, bool>;
    struct Entry {
        SDL_Texture* texture;  // null for runs only ever drawn in software
        SDL_Surface* pixels;   // ARGB8888, kept for software drawing
        int width, height;
        std::list<Key>::iterator age;
        uint64_t frame;  // the picture it was last handed out for
    };
    Entry* find(const Key& key);
    Entry* make(Key key);
    /// Frees the least recently used runs down to `keep`, never one of this picture.
    void trim(size_t keep);
    static constexpr size_t capacity = 384;

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    std::list<Key> ages_;  // most recently used first
    uint64_t frame_ = 0;
};

}  // namespace engine
