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
/// the DejaVu faces, opened once per pixel size. Holds the runs of the last
/// picture and, within `budgetBytes` of pixels, the runs used before it; a
/// run handed out stays valid until the next newFrame().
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
        size_t bytes;    // its pixels
    };
    Entry* find(const Key& key);
    Entry* make(Key key);
    /// Marks a run as one of this picture's.
    void use(Entry& entry);
    /// Frees the least recently used runs until their pixels take at most
    /// `keepBytes`, never one of this picture.
    void trim(size_t keepBytes);
    /// About a hundred labels: what the menus and the battle's texts reuse.
    static constexpr size_t budgetBytes = size_t{2} << 20;

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
    std::list<Key> ages_;  // most recently used first
    uint64_t frame_ = 0;
    size_t bytes_ = 0;         // pixels of every run kept
    size_t pictureBytes_ = 0;  // pixels of this picture's runs
};

}  // namespace engine
