#pragma once

#include "game/data/SessionValue.h"

namespace engine {
class Application;
}

namespace game {

namespace Services::Purchase {
class IPurchaseService;
}

class AdsController;
class AdsManager;
class AnalyticsManager;
class LevelUpNotice;

/// What the game asks of the world around it. Every service is a reference:
/// a session cannot be built without all of them, so no caller ever finds
/// one missing.
struct GameServices {
    /// Interstitials after a battle, rewarded videos for continues and gifts.
    AdsController& ads;
    /// Banners and whether a video is ready.
    AdsManager& adsManager;
    /// The analytics events of levels, tutorials, ads and ratings.
    AnalyticsManager& analytics;
    /// The level-up notice and its bonus, shown over whichever scene is open.
    LevelUpNotice& levelUp;
    /// Opening the store page, quitting, pausing.
    engine::Application& application;
    /// The store that sells the shop's money offers.
    Services::Purchase::IPurchaseService& purchases;
};

/// The running game session's services.
inline GameServices& gameServices() {
    return SessionValue<GameServices>::get();
}

}  // namespace game
