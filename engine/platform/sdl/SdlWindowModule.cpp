// The entry of the window module: the executable finds it by name.

#include <SDL.h>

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

// SDL's preference folder needs no SDL_Init; SDL makes the folder.
extern "C" bool tarrowindPreferencePath(const char* app, std::string& path) {
    static_assert(std::is_same_v<decltype(&tarrowindPreferencePath), engine::PreferencePathFunction>);
    char* found = SDL_GetPrefPath("", app);
    if (!found) return false;
    path = found;
    SDL_free(found);
    return true;
}
