#pragma once

#include <memory>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/platform/window/RendererChoice.h"

namespace engine {

class AudioBackend;
class Time;

/// A window on the desktop with its sound device. The SDL frontend that
/// makes one is a module of its own (libtarrowind-window.so, next to the
/// executable), loaded only when a window opens: a headless run never loads
/// the window, sound and image libraries and starts in a fraction of the time.
class Window : public Platform {
  public:
    struct Settings {
        int width = 0, height = 0;  // 0: a 16:9 size fitting the display
        std::string title;
        RendererRequest renderer = RendererRequest::Automatic;
    };

    /// Seconds between two frames the window shows: the display's refresh,
    /// and never shorter than 1/60 s (the game's step), nor when the display
    /// does not tell its refresh. The caller paces its loop with it:
    /// whether presenting waits for the display differs between drivers.
    virtual double frameInterval() const = 0;
    /// The sound device, or a silent stand-in when there is none.
    virtual std::shared_ptr<AudioBackend> openAudio(const Time* time) = 0;

    /// Loads the window module and opens a window. Throws std::runtime_error
    /// saying why when the module is missing or no window can be opened.
    static std::unique_ptr<Window> open(const Settings& settings);
};

/// What the module exports, under the name "tarrowindOpenWindow": a new
/// window (the caller owns it), or nullptr with `error` set.
using OpenWindowFunction = Window* (*)(const Window::Settings& settings, std::string& error);

}  // namespace engine
