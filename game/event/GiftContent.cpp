/*
 * Loads the four gift files into the shared assets and checks their sizes, levels and rewards. The
 * same checks serve the problem() methods of the three stored definitions, so loaded and stored
 * content follow one set of rules. Reward codes are looked up in assets.mainItemsDefine, which
 * must be set before the checks run.
 */
#include <string>
#include <vector>

#include "game/data/ContentLoader.h"
#include "game/data/GameAssets.h"
#include "game/event/DailyGiftDefine.h"
#include "game/event/GrownGiftDefine.h"
#include "game/event/RewardCheck.h"
#include "game/event/VideoGiftData.h"
#include "game/event/VipGiftDefine.h"

namespace game {
namespace {

using RewardCheck::entry;

// The video steps' gifts, kept with the chain's states but not stored.
struct VideoGifts {
    std::vector<Event::GiftSlot::Gift> gifts;
    template <class F>
    void fields(F& f) {
        f("gifts", gifts);
    }
};

// The count must match exactly: a 27th or 29th daily gift at the end of the list both fail against
// 28.
void checkCount(const std::string& file, const std::string& list, size_t count, size_t needed) {
    if (count != needed)
        ContentLoader::fail(
            file, list + ": " + std::to_string(count) + " entries, needs " + std::to_string(needed));
}

// Each path is used both to load the file and to name it in a failure, including failures found in
// a stored copy.
const std::string daily = "event/DailyGiftDefine.json", vip = "event/VipGiftDefine.json",
                  grown = "event/GrownGiftDefine.json", video = "event/VideoGifts.json";

void checkDaily(const Event::DailyGiftDefine& define, const GameAssets& assets, const std::string& file) {
    const auto& items = define.items;
    checkCount(file, "items", items.size(), Event::DailyGiftDefine::dayCount);
    for (size_t i = 0; i < items.size(); ++i)
        RewardCheck::checkItem(*assets.mainItemsDefine, file, entry("items", i), items[i]);
}

void checkVip(const Event::VipGiftDefine& define, const GameAssets& assets, const std::string& file) {
    const auto& tiers = define.stackGifts;
    checkCount(file, "stackGifts", tiers.size(), Event::VipGiftDefine::tierCount);
    for (size_t i = 0; i < tiers.size(); ++i) {
        // An empty tier has no items for the loop below to reject, so it is refused here.
        if (tiers[i].items.empty())
            ContentLoader::fail(file, entry("stackGifts", i) + ": field items: empty");
        // The entry names are nested, so a bad first item in the third tier is reported under
        // "stackGifts[2]: field items[0]".
        for (size_t k = 0; k < tiers[i].items.size(); ++k)
            RewardCheck::checkItem(*assets.mainItemsDefine, file,
                                   entry("stackGifts", i) + ": field " + entry("items", k),
                                   tiers[i].items[k]);
    }
}

void checkGrown(const Event::GrownGiftDefine& define, const GameAssets& assets, const std::string& file) {
    const auto& gifts = define.growGifts;
    checkCount(file, "growGifts", gifts.size(), Event::GrownGiftDefine::giftCount);
    for (size_t i = 0; i < gifts.size(); ++i) {
        // Levels are stored from zero, so the limits 0 and 98 stand for shown levels 1 and 99.
        if (gifts[i].level < 0 || gifts[i].level > 98)
            ContentLoader::fail(file, entry("growGifts", i) + ": field level: outside 0..98");
        RewardCheck::checkItem(*assets.mainItemsDefine, file, entry("growGifts", i) + ": field item",
                               gifts[i].item);
    }
}

// Reads the gifts from the assets instead of taking a definition, so they must already have been
// moved there.
void checkVideo(const GameAssets& assets, const std::string& file) {
    const auto& gifts = assets.videoGiftData->gifts;
    checkCount(file, "gifts", gifts.size(), VideoGiftData::stepCount);
    for (size_t i = 0; i < gifts.size(); ++i)
        RewardCheck::checkGift(*assets.mainItemsDefine, file, entry("gifts", i), gifts[i]);
}

}  // namespace

void loadGiftContent(GameAssets& assets, const ContentLoader& loader) {
    loader.load(daily, *assets.dailyGiftDefine);
    loader.load(vip, *assets.vipGiftDefine);
    loader.load(grown, *assets.grownGiftDefine);
    VideoGifts videoGifts;
    loader.load(video, videoGifts);
    // Only the gift list is replaced; the rest of videoGiftData is left alone.
    assets.videoGiftData->gifts = std::move(videoGifts.gifts);
    checkDaily(*assets.dailyGiftDefine, assets, daily);
    checkVip(*assets.vipGiftDefine, assets, vip);
    checkGrown(*assets.grownGiftDefine, assets, grown);
    checkVideo(assets, video);
}

namespace Event {

// Checks this object's own items, not the calendar held in content; content supplies the item
// catalogue.
std::string DailyGiftDefine::problem(const GameAssets& content) const {
    return contentProblem([&] { checkDaily(*this, content, daily); });
}
std::string VipGiftDefine::problem(const GameAssets& content) const {
    return contentProblem([&] { checkVip(*this, content, vip); });
}
std::string GrownGiftDefine::problem(const GameAssets& content) const {
    return contentProblem([&] { checkGrown(*this, content, grown); });
}

}  // namespace Event
}  // namespace game
