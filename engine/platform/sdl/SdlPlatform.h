#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/platform/sdl/SdlTextCache.h"
#include "engine/platform/window/Window.h"
#include "engine/render/ChangedRegion.h"
#include "engine/render/SoftwareRaster.h"

namespace engine {

class Input;
class Application;

/// The game window: a resizable window showing the 1280×720 logical canvas
/// scaled to fit and letterboxed, drawn with SDL_Renderer on a graphics card,
/// else rasterised on the CPU by a pool of worker threads (only the parts
/// that changed, which alone are sent to the display). A
/// frame identical to the one on screen is not drawn again. F11 and
/// Alt+Enter toggle fullscreen; losing focus pauses the application; closing
/// asks it to quit. Works under SDL's offscreen video driver for screenshots
/// without a display.
class SdlPlatform : public Window {
  public:
    /// Throws std::runtime_error when no window can be opened.
    explicit SdlPlatform(Settings settings);
    ~SdlPlatform() override;

    void pollEvents(Engine& engine) override;
    void present(const RenderFrame& frame) override;
    double lastShowMs() const override { return lastShowMs_; }
    bool screenshot(const RenderFrame& frame, const std::filesystem::path& file) override;
    float measureText(const std::string& text, float size, bool bold) override;

    /// The next present() draws the whole frame, even one already on screen.
    void invalidate() { stale_ = true; }
    double frameInterval() const override { return frameInterval_; }
    std::shared_ptr<AudioBackend> openAudio(const Time* time) override;

  private:
    void draw(const RenderFrame& frame);
    /// Without graphics hardware the frame is rasterised on the CPU into
    /// one canvas texture: SDL's own software triangles are far slower.
    void drawSoftware(const RenderFrame& frame);
    /// Clears the letterbox bars around the canvas, when the window has any.
    void clearBars();
    void rasteriseItem(const DrawItem& item, const RenderFrame& frame, SDL_Surface* text,
                       const SoftwareRaster::Clip& band);
    /// The canvas pixels an item may touch.
    SoftwareRaster::Clip areaOf(const DrawItem& item, const RenderFrame& frame,
                                const SDL_Surface* text) const;
    /// Fills `changed_` with the parts of the canvas that differ from the
    /// picture drawn last: the areas, old and new, of the items that
    /// changed, or the whole canvas. Reads the items' fingerprints from
    /// `looks_`, which present() and screenshot() fill first. Leaves the new
    /// frame's items in `drawn_`.
    void findChanges(const RenderFrame& frame);
    bool changedWhole() const;
    /// The window shows the canvas unscaled, pixel for pixel.
    bool canvasAtOwnSize() const;
    /// Rasterises one changed part again and streams it into the canvas texture.
    void redraw(const RenderFrame& frame, const SoftwareRaster::Clip& area);
    /// Sends the picture to the display: a software picture only its changed parts.
    void show();
    void drawMesh(const DrawItem& item, const RenderFrame& frame);
    void drawText(const DrawItem& item);
    void setClip(const DrawItem& item);
    /// Makes the renderer chosen, SDL's software one when the graphics
    /// card's cannot be made, and says in the log which it is and why.
    void createRenderer(const RendererChoice& choice);
    void pickFrameInterval();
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
    double frameInterval_ = 1.0 / 60;
    bool software_ = false;        // the frame is rasterised on the CPU into canvasTexture_
    uint64_t shown_ = 0;           // fingerprint of the frame on screen
    std::vector<uint64_t> looks_;  // each item's fingerprint, of the frame being drawn
    bool stale_ = true;            // the screen must be drawn again whatever the frame
    SoftwareRaster raster_;
    std::unique_ptr<WorkerPool> rasterWorkers_;
    /// An item of the picture in the canvas texture: its look and its area.
    struct DrawnItem {
        uint64_t look;
        SoftwareRaster::Clip area;
    };
    std::vector<DrawnItem> drawn_, drawing_;
    ChangedRegion changed_;       // what the picture being drawn changes
    bool sendWhole_ = true;       // the whole window goes to the display, not only `changed_`
    std::vector<SDL_Rect> sent_;  // the window's changed rectangles, reused every present
    CameraView drawnCamera_;
    Color drawnClear_;
    SDL_Texture* canvasTexture_ = nullptr;  // the rasterised canvas, streamed each frame
    std::vector<SDL_Surface*> texts_;       // each item's text run, resolved before the bands run
    bool clipping_ = false;
    double lastShowMs_ = 0;
    int stickX_ = 0, stickY_ = 0;  // left stick as digital directions
};

}  // namespace engine
