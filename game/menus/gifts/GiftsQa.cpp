/*
 * Registers QA commands that work the gift, mission and special-gift screens by pressing their
 * actual buttons, so the screens' own handlers run. A command checks its argument count, opens the
 * page it needs or requires the popup to be showing, then finds the button by its object path. Bad
 * arguments raise a usage error, while a game state that prevents the action raises a game error
 * with a code. Where a screen handles a refusal itself, some commands read the outcome back from
 * the popup or notice it shows.
 */
#include "game/menus/gifts/GiftsQa.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/result/GameResult.h"
#include "game/battle/result/SpecialGift.h"
#include "game/data/GameError.h"
#include "game/menus/gifts/DailyGiftManager.h"
#include "game/menus/gifts/EventScreen.h"
#include "game/menus/gifts/VideoGift.h"
#include "game/menus/gifts/VipGiftManager.h"
#include "game/menus/missions/MissionScreen.h"
#include "game/menus/shell/OutOfSlotItem.h"

namespace game {
namespace {

using Args = QaRegistry::Args;

// The values index pagePaths and are also passed to EventScreen::open, so they must follow the
// order of the screen's tabs.
enum Page { daily = 0, vip = 1, growth = 2, video = 3 };
const char* const pagePaths[] = {"Daily", "Vip", "Growth", "Video"};

const EventScreen& openEvent(Page page) {
    const EventScreen* screen = EventScreen::Instance();
    if (!screen) throw GameError("NO_MENU");
    screen->open(page);
    return *screen;
}

/// Presses the button at `path` below `root` as a tap would.
void press(engine::GameObject& root, const std::string& path) {
    engine::GameObject* face = root.find(path);
    // Paths are often built from a command's argument, so a missing object counts as a usage
    // error; a button that exists but refuses the press is a game error.
    if (!face) throw QaUsageError("no button " + path);
    auto* button = face->getComponent<engine::Button>();
    if (!button || !button->press()) throw GameError("NOT_PRESSABLE");
}

/// What the selected day shows: its amount and whether it can be claimed.
std::string dayDetail(const DailyGiftManager& calendar) {
    return calendar.detail.amount->text + "\n" + qa::text(calendar.rewardBtn->interactable);
}

/// Presses a gift's button on page `page` at `path`.
std::string pressOn(Page page, const std::string& path) {
    // The returned ok means that the button accepted the press.
    const EventScreen& screen = openEvent(page);
    press(*screen.root, std::string(pagePaths[page]) + "/" + path);
    return qa::ok;
}

void registerEventQa(QaRegistry& qa) {
    qa.add("DailyGiftManager.OnClick", "DAY", [](const Args& a) {
        qa::expectArgs(a, 1);
        const EventScreen& screen = openEvent(daily);
        press(*screen.root, "Daily/Days/Day" + std::to_string(qa::toInt(a[0])));
        return dayDetail(*screen.daily);
    });
    qa.add("DailyGiftManager.Reward", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        const EventScreen& screen = openEvent(daily);
        // Copied before the press, so the reply gives the amount that was on offer when the claim
        // was made.
        const std::string amount = screen.daily->detail.amount->text;
        press(*screen.root, "Daily/Detail/Reward");
        // Reward catches the no-room error and opens this popup instead, so an active popup is how
        // the refusal is seen from here.
        if (const OutOfSlotItem* popup = screen.daily->outOfSlot; popup && popup->holder->activeSelf())
            throw GameError(popup->typeOut == OutOfSlotItem::TypeOut::DAILY_MAIN ? "DAILY_MAIN"
                                                                                 : "DAILY_RES");
        return amount;
    });
    qa.add("VipGiftSlot.reward", "TIER", [](const Args& a) {
        qa::expectArgs(a, 1);
        const int tier = qa::toInt(a[0]);
        const EventScreen& screen = openEvent(vip);
        // Checked here because the tier is handed to setActiveGift before any button lookup could
        // reject it.
        if (tier < 0 || static_cast<size_t>(tier) >= screen.vip->vipGiftStacks.size())
            throw QaUsageError("no tier " + a[0]);
        screen.vip->setActiveGift(tier);  // paged to, as next and prev would
        return pressOn(vip, "Pages/Tier" + a[0] + "/Reward");
    });
    qa.add("GiftStack.onClick", "TIER", [](const Args& a) {
        qa::expectArgs(a, 1);
        return pressOn(vip, "Progress/GiftStack" + std::to_string(qa::toInt(a[0])));
    });
    qa.add("GiftGrown.onClick", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        return pressOn(growth, "Gift" + std::to_string(qa::toInt(a[0])) + "/Reward");
    });
    qa.add("VideoGift.reward", "ID", [](const Args& a) {
        qa::expectArgs(a, 1);
        // A notice left open from before is dismissed first, as its OK would.
        openEvent(video).video->vidNotReady->setActive(false);
        pressOn(video, "Step" + std::to_string(qa::toInt(a[0])) + "/Reward");
        // The notice was hidden before the press, so if it is showing now, this press raised it.
        if (openEvent(video).video->vidNotReady->activeSelf()) throw GameError("VIDEO_NOT_READY");
        return qa::ok;
    });
}

void registerQuestQa(QaRegistry& qa) {
    // Page 0 is the missions list and page 1 the achievements; both commands differ only in name,
    // page and list.
    for (int page = 0; page < 2; ++page) {
        const std::string name = page == 0 ? "MissionSlot.reward" : "AchievementSlot.reward";
        const std::string list = page == 0 ? "Missions" : "Achievements";
        // Page and list are captured by value, since the command runs long after this loop has
        // ended.
        qa.add(name, "CODE", [page, list](const Args& a) {
            qa::expectArgs(a, 1);
            const MissionScreen* screen = MissionScreen::Instance();
            if (!screen) throw GameError("NO_MENU");
            screen->open(page);
            // The code is used unparsed as the name of the row's object, as in
            // "Missions/List/Content/CODE/Reward".
            press(*screen->root, list + "/List/Content/" + a[0] + "/Reward");
            return qa::ok;
        });
    }
}

SpecialGift& openGift() {
    SpecialGift* gift = SpecialGift::Instance();
    // The popup must be visible, not merely exist. Unlike the event and mission screens, it is not
    // opened by the command.
    if (!gift || !gift->gameObject().activeInHierarchy()) throw GameError("NO_POPUP");
    return *gift;
}

void registerSpecialGiftQa(QaRegistry& qa) {
    qa.add("SpecialGift.btnReload", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        SpecialGift& gift = openGift();
        press(gift.gameObject(), "Panel/BtnReload");
        // Read after the press, so the reply is the reload text as the press left it.
        return gift.txtReload->text;
    });
    qa.add("SpecialGift.btnWatchVideo", "", [](const Args& a) {
        qa::expectArgs(a, 0);
        SpecialGift& gift = openGift();
        press(gift.gameObject(), "Panel/BtnWatchVideo");
        // A visible notice replaces the plain ok, so the caller gets the message a player would
        // see.
        if (gift.notice->activeSelf()) return gift.noticeText->text;
        return qa::ok;
    });
}

}  // namespace

void registerGiftsQa(QaRegistry& qa) {
    registerEventQa(qa);
    registerQuestQa(qa);
    registerSpecialGiftQa(qa);
}

}  // namespace game
