#pragma once

#include "game/menus/gifts/GiftScreenContext.h"

namespace engine {
class GameObject;
}

namespace game {

class DailyGiftManager;
class GiftGrown;
class VideoGift;
class VipGiftManager;

/// The gifts screen "Event" under the canvas root, hidden: tabs for the
/// daily calendar, the VIP pager, the level-growth gifts and the video
/// chain, each on its own page.
struct EventScreen {
    engine::GameObject* root = nullptr;
    DailyGiftManager* daily = nullptr;
    VipGiftManager* vip = nullptr;
    GiftGrown* grown = nullptr;
    VideoGift* video = nullptr;

    static EventScreen build(engine::GameObject& canvas, const GiftScreenContext& context);
    /// The screen open on page `page` (0 daily, 1 VIP, 2 growth, 3 video).
    void open(int page) const;
    /// The screen of the open menu, or nullptr outside it.
    static const EventScreen* Instance();
};

}  // namespace game
