#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

class Input;
class Application;

/// The game window: a resizable window showing the 1280×720 logical canvas
/// scaled to fit and letterboxed, drawn with SDL_Renderer (accelerated with
/// vsync where available, software otherwise). F11 and Alt+Enter toggle
/// fullscreen; losing focus pauses the application; closing asks it to quit.
/// Works under SDL's offscreen video driver for screenshots without a display.
class SdlPlatform : public Platform {
public:
    struct Settings {
        int width = 0, height = 0;  // 0: a 16:9 size fitting the display
        const char* title = "Tarrowind";
    };
    /// Throws std::runtime_error when no window can be opened.
    explicit SdlPlatform(Settings settings);
    ~SdlPlatform() override;

    void pollEvents(Engine& engine) override;
    void present(const RenderFrame& frame) override;
    bool screenshot(const RenderFrame& frame, const std::filesystem::path& file) override;
    float measureText(const std::string& text, float size, bool bold) override;

    /// Whether presenting waits for the display (else the caller paces frames).
    bool vsync() const { return vsync_; }

private:
    void draw(const RenderFrame& frame);
    /// Without graphics hardware the frame is rasterised on the CPU into
    /// one canvas texture: SDL's own software triangles are far slower.
    void drawSoftware(const RenderFrame& frame);
    void rasteriseItem(const DrawItem& item, const RenderFrame& frame, SDL_Surface* text,
                       const SoftwareRaster::Clip& band);
    void drawMesh(const DrawItem& item, const RenderFrame& frame);
    void drawText(const DrawItem& item);
    void setClip(const DrawItem& item);
    void handleKey(const SDL_KeyboardEvent& key, Input& input);
    void handleController(const SDL_Event& event, Input& input);
    void pushFinger(const SDL_TouchFingerEvent& finger, Input& input);
    void toggleFullscreen();
    float textScale() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextCache> text_;
    std::vector<SDL_GameController*> controllers_;
    std::vector<SDL_Vertex> vertices_;  // reused every mesh
    std::vector<int> indices_;
    bool vsync_ = false;
    bool software_ = false;            // SDL chose its software renderer
    SoftwareRaster raster_;
    SDL_Texture* canvasTexture_ = nullptr;  // the rasterised canvas, streamed each frame
    std::vector<SDL_Surface*> texts_;       // each item's text run, resolved before the bands run
    bool clipping_ = false;
    int stickX_ = 0, stickY_ = 0;  // left stick as digital directions
};

}  // namespace engine
