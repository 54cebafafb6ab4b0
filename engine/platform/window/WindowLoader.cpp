#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/platform/window/Window.h"

namespace engine {
namespace {

// The module sits next to the executable, wherever that was started from;
// never a path taken from the environment or the working folder.
std::filesystem::path modulePath() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("cannot find the executable's folder: " + error.message());
    return self.parent_path() / "libtarrowind-window.so";
}

void* loadModule() {
    const auto path = modulePath();
    // Functions are bound as they are first called: binding every function
    // of the window, sound and image libraries up front delays the first
    // frame by some 13 ms. Kept loaded for the rest of the process.
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error("no window module (" + std::string(dlerror()) + "); use --headless");
    return module;
}

void* windowModule() {
    static void* const module = loadModule();
    return module;
}

/// The module's exported function `name`.
template <typename Function>
Function moduleFunction(const char* name) {
    auto* function = reinterpret_cast<Function>(dlsym(windowModule(), name));
    if (!function) throw std::runtime_error(modulePath().string() + " is not a window module");
    return function;
}

}  // namespace

std::unique_ptr<Window> Window::open(const Settings& settings) {
    static const auto openWindow = moduleFunction<OpenWindowFunction>("tarrowindOpenWindow");
    std::string error;
    std::unique_ptr<Window> window(openWindow(settings, error));
    if (!window) throw std::runtime_error(error);
    return window;
}

}  // namespace engine

namespace engine {

std::optional<std::filesystem::path> Window::preferencePath(const std::string& app) {
    static const auto ask = moduleFunction<PreferencePathFunction>("tarrowindPreferencePath");
    std::string path;
    if (!ask(app.c_str(), path)) return std::nullopt;
    return std::filesystem::path(path);
}

}  // namespace engine
