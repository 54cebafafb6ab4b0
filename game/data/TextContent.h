#pragma once

namespace game {

/// Player-facing texts shared by several screens.
struct TextContent {
    static constexpr const char* rubyNotEnough = "You need";
    static constexpr const char* videoNotReady = "Video not ready. Please wait!";
    static constexpr const char* getRewardSuccess = "Get rewarded successlully!";
};

}  // namespace game
