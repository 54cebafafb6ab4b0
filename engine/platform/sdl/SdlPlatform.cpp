#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioBackend.h"
#include "engine/platform/sdl/SdlGlProbe.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameFingerprint.h"
#include "engine/render/OpaqueCover.h"

namespace engine {
namespace {

// Pointer positions, clip rectangles and the software raster all use these units; SDL's logical
// size maps them to the real output.
constexpr int canvasW = 1280, canvasH = 720;
// SDL axis values run from -32768 to 32767, so the stick has to be pushed a bit more than a third
// of its way before it counts.
constexpr Sint16 stickDeadZone = 12000;
// A part of the canvas drawn again gets one thread per this many rows.
constexpr int minBandRows = 128;

// Builds the key name that Input sees for a pad button. A button SDL has no name for becomes
// "Gamepad?", so all such buttons share one key.
std::string controllerKey(SDL_GameControllerButton button) {
    const char* name = SDL_GameControllerGetStringForButton(button);
    std::string key = "Gamepad";
    if (!name) return key + "?";
    std::string part = name;
    // std::toupper is undefined for negative values, hence the cast through unsigned char.
    if (!part.empty()) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
    return key + part;  // "GamepadA", "GamepadStart", "GamepadDpleft" ...
}

// Picks a 16:9 size within four fifths of the usable display, starting from the width. With usable
// bounds of 1920 by 1040, w is 1536 and h 864; that exceeds 832, so h becomes 832 and w 1479. The
// lower limits of 640 and 360 win over the four fifths on tiny displays.
void fitToDisplay(int& w, int& h) {
    // These initial bounds stay in use if SDL cannot report the display, which gives a 1024 by 576
    // window.
    SDL_Rect bounds{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &bounds);
    w = std::max(640, bounds.w * 4 / 5);
    h = w * 9 / 16;
    if (h > bounds.h * 4 / 5) {
        h = std::max(360, bounds.h * 4 / 5);
        w = h * 16 / 9;
    }
}

// SDL reports no driver before video is started, so this has a meaning only after SDL_Init.
bool withoutDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

// Whether the environment names a video driver without a display; asked
// before SDL starts, to spare such a window the look at OpenGL.
bool displayNamedAway() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

}  // namespace

SdlPlatform::SdlPlatform(Settings settings) {
    // The look at the display's OpenGL runs in a child while this process
    // starts SDL and opens the window.
    const bool device = graphicsDevicePresent();
    std::optional<SdlGlProbe> probe;
    if (settings.renderer == RendererRequest::Automatic && !displayNamedAway() && device) probe.emplace();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Without graphics hardware the window's own framebuffer takes the frame:
    // by default SDL may hand it to a GL texture, which on a machine without
    // a GPU costs more than drawing the frame. The window reads this hint
    // when it is made, so it comes first.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());

    int w = settings.width, h = settings.height;
    if (w <= 0 || h <= 0) fitToDisplay(w, h);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 320, 180);

    createRenderer(chooseRenderer(settings.renderer, {!withoutDisplay(), device},
                                  [&probe] { return probe ? probe->answer() : GlProbe::Unusable; }));
    SDL_RenderSetLogicalSize(renderer_, canvasW, canvasH);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<SdlTextCache>(renderer_);
    if (software_) {
        raster_.resize(canvasW, canvasH);
        canvasTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                           canvasW, canvasH);
        if (!canvasTexture_) software_ = false;  // fall back to SDL's own triangles
        rasterWorkers_ = std::make_unique<WorkerPool>(
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8));
    }
    pickFrameInterval();
}

void SdlPlatform::createRenderer(const RendererChoice& choice) {
    if (choice.kind == RendererKind::Gpu)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    std::string reason = choice.reason;
    if (!renderer_) {
        // SDL only imitates vsync for its software renderer, by sleeping in
        // every present; the game loop paces itself instead.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
        if (choice.kind == RendererKind::Gpu) reason = "no accelerated renderer could be made";
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = info.name && std::string_view(info.name) == "software";
    Log::info(std::string("renderer: ") +
              rendererName(software_ ? RendererKind::Software : RendererKind::Gpu) + " (" +
              (info.name ? info.name : "?") + "; " + reason + ")");
}

// Run at start and again when the window changes display. A 144 Hz display gives 1/60 s, a 50 Hz
// one 1/50 s, and an unknown rate (0) gives 1/60 s.
void SdlPlatform::pickFrameInterval() {
    SDL_DisplayMode mode{};
    // SDL returns a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const int refresh = SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    frameInterval_ = 1.0 / (refresh > 0 ? std::min(refresh, 60) : 60);
}

// Takes things down in reverse order of dependence: the text cache was built on the renderer and
// uses SDL_ttf, so it goes before both, and the renderer goes before its window.
SdlPlatform::~SdlPlatform() {
    text_.reset();
    if (canvasTexture_) SDL_DestroyTexture(canvasTexture_);
    for (auto* c : controllers_) SDL_GameControllerClose(c);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    // Ends only the subsystems started here, so one opened elsewhere, such as audio, keeps
    // running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

void SdlPlatform::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

namespace {

// A phone's back key is the game's back key, Escape: it leaves a screen,
// closes a popup and pauses a battle as Escape does.
const char* keyName(SDL_Keycode code) {
    return code == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(code);
}

}  // namespace

void SdlPlatform::handleKey(const SDL_KeyboardEvent& key, Input& input) {
    const SDL_Keycode code = key.keysym.sym;
    // A held key's repeats edit text (a held Backspace keeps deleting); the
    // game's actions still see one press.
    if (key.repeat) {
        if (key.type == SDL_KEYDOWN) input.repeatKey(keyName(code));
        return;
    }
    const bool down = key.type == SDL_KEYDOWN;
    if (down && (code == SDLK_F11 || (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)))) {
        toggleFullscreen();
        return;
    }
    input.setKey(keyName(code), down);
}

// Gets every event that pollEvents() has no case for, so unrelated types must fall through without
// effect.
void SdlPlatform::handleController(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL also sends this event for pads already connected at start. A pad reports buttons
            // and axes only once opened, and the handle is kept so the destructor can close it.
            if (auto* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            input.setKey(controllerKey(static_cast<SDL_GameControllerButton>(e.cbutton.button)),
                         e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The left stick acts as four direction keys.
            const int dir = e.caxis.value > stickDeadZone ? 1 : e.caxis.value < -stickDeadZone ? -1 : 0;
            // Axis events stream in while the stick moves; keys are set only when the direction
            // changes. Both keys are written each time, so a jump from left to right releases one
            // as it presses the other.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX && dir != stickX_) {
                stickX_ = dir;
                input.setKey("GamepadStickLeft", dir < 0);
                input.setKey("GamepadStickRight", dir > 0);
            } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY && dir != stickY_) {
                // SDL's vertical axis grows downwards, so a negative direction is up.
                stickY_ = dir;
                input.setKey("GamepadStickUp", dir < 0);
                input.setKey("GamepadStickDown", dir > 0);
            }
            break;
        }
        default:
            break;
    }
}

// Finger positions come as fractions of the window, so they are turned into window points and then
// canvas units. In a 1600 by 900 window, (0.5, 0.5) becomes (800, 450) and then (640, 360).
void SdlPlatform::pushFinger(const SDL_TouchFingerEvent& f, Input& input) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    float x = 0, y = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(f.x * w), static_cast<int>(f.y * h), &x, &y);
    using K = Input::PointerEvent::Kind;
    const K kind = f.type == SDL_FINGERDOWN ? K::Down : f.type == SDL_FINGERUP ? K::Up : K::Move;
    input.pushPointer({kind, {x, y}});
}

void SdlPlatform::pollEvents(Engine& engine) {
    auto* input = engine.service<Input>();
    auto* app = engine.service<Application>();
    using K = Input::PointerEvent::Kind;
    for (SDL_Event e; SDL_PollEvent(&e);) {
        switch (e.type) {
            case SDL_QUIT:
                if (app) app->quit();
                break;
            // A phone sends the application to the background and back.
            case SDL_APP_WILLENTERBACKGROUND:
                if (app) app->setPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (app) app->setPaused(false);
                break;
            case SDL_WINDOWEVENT:
                if (app && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app->setPaused(true);
                if (app && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app->setPaused(false);
                // Uncovered, resized or moved to another display: draw it again.
                stale_ = stale_ || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                         e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                         e.window.event == SDL_WINDOWEVENT_RESTORED;
                if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) pickFrameInterval();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (input) handleKey(e.key, *input);
                break;
            case SDL_TEXTINPUT:
                if (input) input->pushText(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (input && e.button.button == SDL_BUTTON_LEFT)
                    input->pushPointer({e.type == SDL_MOUSEBUTTONDOWN ? K::Down : K::Up,
                                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                if (input)
                    input->pushPointer(
                        {K::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEWHEEL:
                if (input) input->pushPointer({K::Wheel, input->pointerPosition(), e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                if (input) pushFinger(e.tfinger, *input);
                break;
            default:
                if (input) handleController(e, *input);
                break;
        }
    }
}

// Output pixels per canvas unit, taken from the tighter side as the letterbox does: a 1920 by 1200
// output gives 1.5. The clamp bounds the font sizes asked of the text cache.
float SdlPlatform::textScale() const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const float scale = std::min(outW / float(canvasW), outH / float(canvasH));
    return std::clamp(scale, 0.5f, 4.0f);
}

// A clip width of zero or less means no clip. SDL keeps a clip rectangle until told otherwise, so
// clipping_ remembers whether one is set and spares the call for runs of unclipped items.
void SdlPlatform::setClip(const DrawItem& item) {
    if (item.clipW > 0) {
        const SDL_Rect r{static_cast<int>(item.clipX), static_cast<int>(item.clipY),
                         static_cast<int>(item.clipW), static_cast<int>(item.clipH)};
        SDL_RenderSetClipRect(renderer_, &r);
        clipping_ = true;
    } else if (clipping_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
    }
}

// Converts the mesh into SDL's vertex layout and hands it over in one call. World vertices go
// through the camera; other positions are canvas units already.
void SdlPlatform::drawMesh(const DrawItem& item, const RenderFrame& frame) {
    const auto& mesh = item.mesh;
    if (mesh.vertices.empty()) return;
    vertices_.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& v = mesh.vertices[i];
        Vec2 p = v.position;
        if (item.space == Space::World)
            p = Camera::worldToCanvas(frame.camera, p, frame.canvasWidth, frame.canvasHeight);
        vertices_[i] = SDL_Vertex{{p.x, p.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0, 0}};
    }
    // Copied because SDL_RenderGeometry takes int indices; with none, SDL reads each three
    // vertices in turn as a triangle.
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.empty() ? nullptr : indices_.data(), static_cast<int>(indices_.size()));
}

// Fetches the run at the output's pixel size and draws it shrunk back to canvas units, so text
// stays sharp in a large window. At scale 1.5, size 20 is rendered at 30 pixels, and a texture 150
// pixels wide covers 100 units.
void SdlPlatform::drawText(const DrawItem& item) {
    const TextItem& t = item.text;
    const float scale = textScale();
    int w = 0, h = 0;
    SDL_Texture* texture =
        text_->get(t.text, std::max(1, static_cast<int>(std::lround(t.size * scale))), t.bold, w, h);
    if (!texture) return;
    // Colour and alpha are state of the texture, which the cache may hand out again for text of
    // another colour, so both are set on every draw.
    SDL_SetTextureColorMod(texture, t.color.r, t.color.g, t.color.b);
    SDL_SetTextureAlphaMod(texture, t.color.a);
    const float dw = w / scale, dh = h / scale;
    float x = t.position.x;
    if (t.align == TextAlign::Center) x -= dw / 2;
    if (t.align == TextAlign::Right) x -= dw;
    const SDL_FRect dst{x, t.position.y, dw, dh};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

// Draws one item into one band. Several threads run this at once on the same raster, so it must
// write only within its band and change no member of its own.
void SdlPlatform::rasteriseItem(const DrawItem& item, const RenderFrame& frame, SDL_Surface* text,
                                const SoftwareRaster::Clip& band) {
    SoftwareRaster::Clip clip = band;
    if (item.clipW > 0)
        clip = clip.intersect({static_cast<int>(item.clipX), static_cast<int>(item.clipY),
                               static_cast<int>(item.clipX + item.clipW),
                               static_cast<int>(item.clipY + item.clipH)});
    if (item.isText) {
        if (!text) return;
        const TextItem& t = item.text;
        float x = t.position.x;
        if (t.align == TextAlign::Center) x -= text->w / 2.0f;
        if (t.align == TextAlign::Right) x -= static_cast<float>(text->w);
        // The surface pitch is in bytes; dividing by 4 gives the row length in 32-bit pixels.
        raster_.blendImage(clip, static_cast<const uint32_t*>(text->pixels), text->pitch / 4,
                           static_cast<int>(std::lround(x)), static_cast<int>(std::lround(t.position.y)),
                           text->w, text->h, t.color);
        return;
    }
    raster_.mesh(clip, item, frame);
}

// Placement, rounding and clipping here must match rasteriseItem(). An area too small would leave
// old pixels on the canvas or miss new ones. An item without a text surface or vertices yields the
// default area.
SoftwareRaster::Clip SdlPlatform::areaOf(const DrawItem& item, const RenderFrame& frame,
                                         const SDL_Surface* text) const {
    SoftwareRaster::Clip area;
    if (item.isText) {
        if (!text) return area;
        float x = item.text.position.x;
        if (item.text.align == TextAlign::Center) x -= text->w / 2.0f;
        if (item.text.align == TextAlign::Right) x -= static_cast<float>(text->w);
        const int left = static_cast<int>(std::lround(x)),
                  top = static_cast<int>(std::lround(item.text.position.y));
        area = {left, top, left + text->w, top + text->h};
    } else {
        if (item.mesh.vertices.empty()) return area;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Vertex& v : item.mesh.vertices) {
            const Vec2 p =
                item.space == Space::World
                    ? Camera::worldToCanvas(frame.camera, v.position, frame.canvasWidth, frame.canvasHeight)
                    : v.position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Converting a float outside int's range is undefined, so far-off world vertices are
        // limited first.
        const auto clamp = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
        // Rounded outwards with one more pixel on each side: vertices from x 10.2 to 20.5 give 9
        // to 22.
        area = {clamp(std::floor(x0)) - 1, clamp(std::floor(y0)) - 1, clamp(std::ceil(x1)) + 1,
                clamp(std::ceil(y1)) + 1};
    }
    if (item.clipW > 0)
        area = area.intersect({static_cast<int>(item.clipX), static_cast<int>(item.clipY),
                               static_cast<int>(item.clipX + item.clipW),
                               static_cast<int>(item.clipY + item.clipH)});
    return area.intersect(raster_.bounds());
}

void SdlPlatform::findChanges(const RenderFrame& frame) {
    drawing_.resize(frame.items().size());
    for (size_t i = 0; i < frame.items().size(); ++i)
        drawing_[i] = {looks_[i], areaOf(frame.items()[i], frame, texts_[i])};
    const bool sameScene = !stale_ && frame.clearColor == drawnClear_ &&
                           frame.camera.center == drawnCamera_.center &&
                           frame.camera.halfHeight == drawnCamera_.halfHeight;
    changed_.clear();
    if (!sameScene) {
        changed_.add(raster_.bounds());
    } else if (drawing_.size() == drawn_.size()) {
        for (size_t i = 0; i < drawing_.size(); ++i)
            if (drawing_[i].look != drawn_[i].look) {
                changed_.add(drawn_[i].area);
                changed_.add(drawing_[i].area);
            }
    } else {
        // Items came or went (a hit number, an enemy, a popup): the items
        // the two pictures share at their start and at their end are drawn
        // alike and in the same order, so only the areas of the items
        // between them, old and new, can differ.
        const size_t shorter = std::min(drawing_.size(), drawn_.size());
        size_t head = 0, tail = 0;
        while (head < shorter && drawing_[head].look == drawn_[head].look) ++head;
        while (tail < shorter - head &&
               drawing_[drawing_.size() - 1 - tail].look == drawn_[drawn_.size() - 1 - tail].look)
            ++tail;
        for (size_t i = head; i < drawn_.size() - tail; ++i) changed_.add(drawn_[i].area);
        for (size_t i = head; i < drawing_.size() - tail; ++i) changed_.add(drawing_[i].area);
    }
    std::swap(drawn_, drawing_);
    drawnCamera_ = frame.camera;
    drawnClear_ = frame.clearColor;
}

bool SdlPlatform::changedWhole() const {
    if (changed_.rects().size() != 1) return false;
    const SoftwareRaster::Clip& only = changed_.rects().front();
    return only.x1 - only.x0 == raster_.width() && only.y1 - only.y0 == raster_.height();
}

bool SdlPlatform::canvasAtOwnSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w == canvasW && h == canvasH;
}

void SdlPlatform::redraw(const RenderFrame& frame, const SoftwareRaster::Clip& area) {
    // A whole canvas is dealt out in interleaved stripes (each thread gets
    // its share of wherever the drawing is dense); a smaller part in one
    // block of rows per thread, so each thread sets up only the triangles
    // that reach its rows.
    const bool whole = changedWhole();
    const int rows = area.y1 - area.y0;
    // What lies under the last opaque item covering the whole part (an ad
    // over the battle) cannot show: drawing starts with that item.
    size_t first = 0;
    for (size_t i = frame.items().size(); i-- > 0;)
        if (coversOpaquely(frame.items()[i], area)) {
            first = i;
            break;
        }
    const int bands =
        whole ? rasterWorkers_->threads() : std::clamp(rows / minBandRows, 1, rasterWorkers_->threads());
    rasterWorkers_->run(bands, [this, &frame, &area, bands, whole, rows, first](int b) {
        const SoftwareRaster::Clip band =
            whole ? SoftwareRaster::Clip{area.x0, area.y0, area.x1, area.y1, b, bands}
                  : SoftwareRaster::Clip{area.x0, area.y0 + rows * b / bands, area.x1,
                                         area.y0 + rows * (b + 1) / bands};
        raster_.clear(band, frame.clearColor);
        for (size_t i = first; i < frame.items().size(); ++i)
            if (!drawn_[i].area.intersect(area).empty())
                rasteriseItem(frame.items()[i], frame, texts_[i], band);
    });
    const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
    SDL_UpdateTexture(canvasTexture_, &rect, raster_.pixels() + area.y0 * raster_.width() + area.x0,
                      raster_.width() * 4);
}

void SdlPlatform::drawSoftware(const RenderFrame& frame) {
    // Text runs are rasterised by the font cache, which belongs to this
    // thread; everything is then drawn by several threads in parallel, each
    // owning interleaved stripes of rows and walking the whole list so the
    // drawing order holds. Only the parts of the canvas that changed since
    // the last picture are drawn again, and only they are copied to the
    // window and sent to the display.
    texts_.assign(frame.items().size(), nullptr);
    for (size_t i = 0; i < frame.items().size(); ++i)
        if (frame.items()[i].isText)
            texts_[i] = text_->surface(frame.items()[i].text.text,
                                       std::max(1, static_cast<int>(std::lround(frame.items()[i].text.size))),
                                       frame.items()[i].text.bold);
    findChanges(frame);
    for (const SoftwareRaster::Clip& area : changed_.rects()) redraw(frame, area);
    // The window keeps the last picture: at the canvas's own size a changed
    // part is copied alone; scaled, the whole canvas is, since a part's
    // scaled edges would not meet its neighbours' exactly.
    sendWhole_ = changedWhole();
    if (changed_.empty()) return;
    if (sendWhole_ || !canvasAtOwnSize()) {
        clearBars();
        const SDL_Rect canvas{0, 0, canvasW, canvasH};
        SDL_RenderCopy(renderer_, canvasTexture_, nullptr, &canvas);
        return;
    }
    for (const SoftwareRaster::Clip& area : changed_.rects()) {
        const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
        SDL_RenderCopy(renderer_, canvasTexture_, &rect, &rect);
    }
}

void SdlPlatform::show() {
    if (!software_ || sendWhole_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer draws into the window's own surface: sending
    // the changed rectangles of it is showing the whole picture.
    SDL_RenderFlush(renderer_);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    sent_.clear();
    for (const SoftwareRaster::Clip& area : changed_.rects()) {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // rounded, hence the pixel of margin
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(area.x0), static_cast<float>(area.y0), &x0,
                                  &y0);
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(area.x1), static_cast<float>(area.y1), &x1,
                                  &y1);
        const int left = std::max(0, x0 - 1), top = std::max(0, y0 - 1), right = std::min(outW, x1 + 1),
                  bottom = std::min(outH, y1 + 1);
        if (right > left && bottom > top) sent_.push_back({left, top, right - left, bottom - top});
    }
    if (sent_.empty()) return;
    if (SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size())) != 0)
        SDL_RenderPresent(renderer_);
}

void SdlPlatform::clearBars() {
    // A window of the canvas's own shape has no bars: the canvas covers it,
    // and clearing it first would only fill every pixel twice.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (static_cast<long>(w) * canvasH == static_cast<long>(h) * canvasW) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlPlatform::draw(const RenderFrame& frame) {
    text_->newFrame();
    if (software_) return drawSoftware(frame);
    sendWhole_ = true;
    clearBars();
    SDL_SetRenderDrawColor(renderer_, frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 255);
    const SDL_FRect canvas{0, 0, float(canvasW), float(canvasH)};
    SDL_RenderFillRectF(renderer_, &canvas);
    for (const DrawItem& item : frame.items()) {
        setClip(item);
        if (item.isText)
            drawText(item);
        else
            drawMesh(item, frame);
    }
    if (clipping_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipping_ = false;
    }
}

void SdlPlatform::present(const RenderFrame& frame) {
    lastShowMs_ = 0;
    const uint64_t shown = fingerprint(frame, looks_);
    if (shown == shown_ && !stale_) return;
    draw(frame);
    const Uint64 showStart = SDL_GetPerformanceCounter();
    show();
    lastShowMs_ = static_cast<double>(SDL_GetPerformanceCounter() - showStart) * 1000.0 /
                  static_cast<double>(SDL_GetPerformanceFrequency());
    shown_ = shown;
    stale_ = false;
}

bool SdlPlatform::screenshot(const RenderFrame& frame, const std::filesystem::path& file) {
    const uint64_t shown = fingerprint(frame, looks_);
    draw(frame);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface != nullptr;
    if (ok) {
        // Read the whole output, bars included, at its real pixel size.
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                  surface->pitch) == 0;
        SDL_RenderSetLogicalSize(renderer_, canvasW, canvasH);
        ok = ok && IMG_SavePNG(surface, file.string().c_str()) == 0;
    }
    if (!ok) Log::error("screenshot " + file.string() + " failed: " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    SDL_RenderPresent(renderer_);
    shown_ = shown;
    stale_ = false;
    return ok;
}

std::shared_ptr<AudioBackend> SdlPlatform::openAudio(const Time* time) {
    return SdlAudioBackend::create(time);
}

// Measures at the same rounded pixel size that drawText() uses and divides the scale out again, so
// the result is in canvas units: at scale 1.5, size 20 is measured at 30 pixels and 150 pixels
// return 100.
float SdlPlatform::measureText(const std::string& text, float size, bool bold) {
    const float scale = textScale();
    return text_->measure(text, std::max(1, static_cast<int>(std::lround(size * scale))), bold) / scale;
}

}  // namespace engine
