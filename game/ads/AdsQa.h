#pragma once

#include <functional>
#include <string>

#include "game/data/QaRegistry.h"

namespace game {

/// Registers AdsController.ShowAds, AdsController.ShowFullAdsOneTimeInGame,
/// AdsController.ShowRewardVideo, AdsManager.ShowBanner and
/// AdsManager.HideBanner. Each prints "ok" at once; a video's reward arrives
/// later as the line "reward: true" or "reward: false" on the ads output.
void registerAdsQa(QaRegistry& qa);

/// Where lines that arrive after their operation returned go (the console
/// sets it; nullptr: the engine log). Main thread.
using AdsQaOutput = std::function<void(const std::string& line)>;
void setAdsQaOutput(AdsQaOutput output);

}  // namespace game
