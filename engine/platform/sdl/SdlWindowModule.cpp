// The entry of the window module: the executable finds it by name.

#include <exception>
#include <string>
#include <type_traits>

#include "engine/platform/sdl/SdlPlatform.h"

extern "C" engine::Window* tarrowindOpenWindow(const engine::Window::Settings& settings, std::string& error) {
    static_assert(std::is_same_v<decltype(&tarrowindOpenWindow), engine::OpenWindowFunction>);
    try {
        return new engine::SdlPlatform(settings);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}
