/*
 * Drives the popup that offers the battle's gold and rubies again in return for a rewarded video.
 * Enabling it refills the reloads and copies the offer from the result into rdGold and rdRuby, and
 * those copies are what is later paid. The video's callback leads to watchVideoSuccess or
 * watchVideoFail, and both end in the shared notice. The result's canGetGift flag, not the popup,
 * remembers whether the gift is gone, so reopening the popup cannot earn a second one.
 */
#include "game/battle/result/SpecialGift.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/battle/result/GameResult.h"
#include "game/data/GameError.h"
#include "game/economy/GiftClaims.h"
#include "game/services/GameServices.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

void playClick() {
    if (auto* sound = SoundManager::Instance()) sound->playAudio("ButtonClick");
}

}  // namespace

void SpecialGift::onDestroy() {
    // A newer popup may already have registered itself in onCreate; an older one destroyed after
    // it must not clear that entry.
    if (instance_ == this) instance_ = nullptr;
}

void SpecialGift::onEnable() {
    numReload = 2;
    reload();
    updateBtnReload();
}

void SpecialGift::reload() {
    rdGold = _gameResult->outcome().gold;
    rdRuby = _gameResult->outcome().rubies;
    if (txtGold) txtGold->text = std::to_string(rdGold);
    if (txtRuby) txtRuby->text = std::to_string(rdRuby);
}

void SpecialGift::updateBtnReload() {
    if (txtReload) txtReload->text = std::to_string(numReload) + "/2";
}

void SpecialGift::btnReload() {
    // Held at -1: a press with none left changes nothing.
    if (numReload >= 0) --numReload;
    // Starting from 2, two presses show "1/2" and "0/2" and refresh the offer; the third reaches
    // -1 and just clicks.
    if (numReload >= 0) {
        reload();
        updateBtnReload();
    }
    playClick();
}

void SpecialGift::btnWatchVideo() {
    playClick();
    const bool showing =
        services_.ads.ShowRewardVideo([popup = engine::Handle<SpecialGift>(this)](bool watched) {
            if (!popup) return;  // the result went with its scene
            if (watched) {
                popup->watchVideoSuccess();
            } else {
                popup->watchVideoFail();
            }
        });
    // When no video starts, the player gets the same notice as for one that was not watched to the
    // end.
    if (!showing) watchVideoFail();
}

void SpecialGift::watchVideoSuccess() {
    // One gift per result: a video reported twice, or watched again after
    // the gift was paid, pays nothing more.
    if (!_gameResult->canGetGift) return;
    _gameResult->canGetGift = false;
    try {
        claims_.paySpecialGift(rdGold, rdRuby);
    } catch (const GameError&) {
        return;
    }
    showNotice("Get rewarded successlully!");
    gameObject().setActive(false);
    _gameResult->setColorButtonGift();
}

void SpecialGift::watchVideoFail() {
    showNotice("Video not ready. Please wait!");
}

void SpecialGift::showNotice(const char* text) {
    if (noticeText) noticeText->text = text;
    if (notice) notice->setActive(true);
}

}  // namespace game
