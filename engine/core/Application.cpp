/*
 * Records a requested address, replacing the previous one, and logs it.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {

void Application::openURL(const std::string& url) {
    lastURL_ = url;
    Log::info("open URL " + url);
}

}  // namespace engine
