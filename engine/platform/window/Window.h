#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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
    /// The folder SDL keeps for the files of the game named `app` (on a
    /// phone, the app's own storage), made when missing; nothing when SDL
    /// knows none. Loads the window module like open(), and throws as it does.
    static std::optional<std::filesystem::path> preferencePath(const std::string& app);
};

/// What the module exports, under the name "tarrowindOpenWindow": a new
/// window (the caller owns it), or nullptr with `error` set.
using OpenWindowFunction = Window* (*)(const Window::Settings& settings, std::string& error);
/// What the module exports under the name "tarrowindPreferencePath": true
/// with `path` set to SDL's preference folder for `app`, false when it has none.
using PreferencePathFunction = bool (*)(const char* app, std::string& path);

}  // namespace engine
