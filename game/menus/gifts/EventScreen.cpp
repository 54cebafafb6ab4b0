/*
 * Assembles the gifts screen from four pages behind a row of tabs and publishes it through a
 * component on the screen's root. Page names, tab labels, tab buttons and page numbers are matched
 * by position, so they must keep one order. The pages are hidden while their components are added
 * and initialised, and the first is shown at the end. Opening a page later presses its tab, so
 * code and taps share one path.
 */
#include "game/menus/gifts/EventScreen.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/menus/gifts/DailyGiftManager.h"
#include "game/menus/gifts/GiftGrown.h"
#include "game/menus/gifts/RedDot.h"
#include "game/menus/gifts/VideoGift.h"
#include "game/menus/gifts/VipGiftManager.h"
#include "game/menus/inventory/ItemWidgets.h"
#include "game/notifiers/MenuNotifiers.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;

// These name the page objects, while the list below gives the tab labels that open() also uses in
// its lookup; the second entries differ in case, so the two lists are not interchangeable.
const std::vector<std::string> pageNames{"Daily", "Vip", "Growth", "Video"};
const std::vector<std::string> tabNames{"Daily", "VIP", "Growth", "Video"};
// The tabs' fingertip areas (88 high around their centres) start under the
// title bar's, which ends 88 down, and the pages start where they end.
constexpr float tabsTop = 106, pageTop = 176;

/// The screen of the menu scene being shown; cleared with it.
class EventScreenHolder : public engine::Component {
  public:
    explicit EventScreenHolder(const EventScreen& screen) : screen(screen) {}
    EventScreen screen;
    static inline EventScreenHolder* instance = nullptr;

  protected:
    void onCreate() override { instance = this; }
    void onDestroy() override {
        // If a newer screen has already registered itself, destroying this one must not clear the
        // newer pointer.
        if (instance == this) instance = nullptr;
    }
};

void buildDaily(GameObject& page, EventScreen& screen, const GiftScreenContext& context) {
    auto& days = ui::node(page, "Days", {20, 0, 764, 472});
    auto& daily = page.addComponent<DailyGiftManager>(context);
    auto& detail = ui::panel(page, "Detail", {810, 0, 450, 472}, Color{34, 40, 66, 255}).gameObject();
    ui::label(detail, "Title", {0, 14, 450, 40}, "Daily gift", 30, engine::TextAnchor::MiddleCenter,
              Color{255, 214, 90, 255})
        .bold = true;
    // The detail and button are assigned while the page is still hidden, because enabling it runs
    // SetUI, which uses both.
    daily.detail = addRewardView(detail, "Item", {75, 70, 300, 260}, true);
    daily.rewardBtn = &ui::button(detail, "Reward", {125, 370, 200, 64}, "CLAIM", Color{60, 170, 90, 255});
    daily.rewardBtn->whenClicked([&daily] { daily.Reward(); });
    daily.Init(days);
    screen.daily = &daily;
}

}  // namespace

EventScreen EventScreen::build(GameObject& canvas, const GiftScreenContext& context) {
    EventScreen screen;
    GameObject& root = ItemWidgets::addScreen(canvas, "Event", "Gifts");
    screen.root = &root;
    std::vector<GameObject*> pages;
    for (const auto& name : pageNames) {
        pages.push_back(&ui::node(root, name, {0, pageTop, 1280, 720 - pageTop}));
        pages.back()->setActive(false);
    }
    auto& tabs = ui::node(root, "Tabs", {20, tabsTop, 1240, 52});
    // The page list is captured by value: the local vector is gone once build returns, but the tab
    // handler still needs its pointers.
    const auto tabButtons = ItemWidgets::addTabs(tabs, tabNames, 200, [pages](int chosen) {
        for (size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(static_cast<int>(i) == chosen);
    });
    addRedDot<DailyGiftNotifier>(tabButtons[0]->gameObject(), context);
    addRedDot<VipGiftNotifier>(tabButtons[1]->gameObject(), context);
    addRedDot<GrownGiftNotifier>(tabButtons[2]->gameObject(), context);
    addRedDot<VidGiftNotifier>(tabButtons[3]->gameObject(), context);
    buildDaily(*pages[0], screen, context);

    auto& vip = pages[1]->addComponent<VipGiftManager>(context);
    auto& vipPages = ui::node(*pages[1], "Pages", {40, 168, 1200, 340});
    auto& bar = ui::node(*pages[1], "Progress", {40, 0, 1200, 160});
    vip.Init(vipPages, bar);
    screen.vip = &vip;

    auto& grown = pages[2]->addComponent<GiftGrown>(context);
    grown.Init(*pages[2]);
    screen.grown = &grown;

    auto& video = pages[3]->addComponent<VideoGift>(context);
    video.Init(*pages[3]);
    // The notice hangs under the root and not under the video page, so hiding that page does not
    // hide it.
    video.vidNotReady = &ItemWidgets::addNotice(root, "VidNotReady", "Video not ready. Please wait!");
    screen.video = &video;

    pages[0]->setActive(true);
    // The holder keeps its own copy of the struct, so it is added after every field has been
    // filled in.
    root.addComponent<EventScreenHolder>(screen);
    return screen;
}

void EventScreen::open(int page) const {
    root->setActive(true);
    // Page 1 becomes the path "Tabs/VIP". A page number outside the list makes at() throw, by
    // which time the root is already active.
    root->find("Tabs/" + tabNames.at(static_cast<size_t>(page)))->getComponent<engine::Button>()->press();
}

const EventScreen* EventScreen::Instance() {
    // Points into the holder component, so the result must not be kept beyond the life of the
    // menu's screen.
    return EventScreenHolder::instance ? &EventScreenHolder::instance->screen : nullptr;
}

}  // namespace game
