/*
 * Exposes the ad requests as console operations. Each operation checks that it got no arguments,
 * looks up its singleton and calls it, while late results go through a replaceable output.
 */
#include "game/ads/AdsQa.h"

#include "engine/core/Log.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameError.h"

namespace game {
namespace {

AdsQaOutput& output() {
    static AdsQaOutput out;
    return out;
}

void printLater(const std::string& line) {
    if (output())
        output()(line);
    else
        engine::Log::info(line);
}

// Looked up on every call, so operations can be registered before the singletons exist; running
// one too early throws.
template <class T>
T& instance() {
    if (!T::Instance()) throw GameError("NOT_EXIST");
    return *T::Instance();
}

QaRegistry::Operation noArgs(std::function<void()> body) {
    return [body = std::move(body)](const QaRegistry::Args& args) {
        qa::expectArgs(args, 0);
        body();
        return qa::ok;
    };
}

}  // namespace

void setAdsQaOutput(AdsQaOutput out) {
    output() = std::move(out);
}

void registerAdsQa(QaRegistry& qa) {
    qa.add("AdsController.ShowAds", "", noArgs([] { instance<AdsController>().ShowAds(); }));
    qa.add("AdsController.ShowFullAdsOneTimeInGame", "",
           noArgs([] { instance<AdsController>().ShowFullAdsOneTimeInGame(); }));
    qa.add("AdsController.ShowRewardVideo", "", noArgs([] {
               // The returned bool is dropped, so "ok" does not mean a video shows. With no ads
               // bought the reward line is printed before "ok".
               instance<AdsController>().ShowRewardVideo(
                   [](bool watched) { printLater(std::string("reward: ") + qa::text(watched)); });
           }));
    qa.add("AdsManager.ShowBanner", "", noArgs([] { instance<AdsManager>().ShowBanner(); }));
    qa.add("AdsManager.HideBanner", "", noArgs([] { instance<AdsManager>().HideBanner(); }));
}

}  // namespace game
