/*
 * Gives the console its commands for the ads provider and the analytics events. Both look the
 * provider up in the engine on each call instead of keeping a pointer, so they follow whichever
 * run the console currently holds. Output that arrives outside a command goes through a callback
 * guarded by a weak token, which the `ads` command keeps alive.
 */
#include "app/ServiceCommands.h"

#include <memory>
#include <ostream>

#include "engine/core/Application.h"
#include "game/ads/AdsQa.h"
#include "game/services/ads/house/HouseAdsProvider.h"

namespace app {
namespace {

using Line = Console::Line;
using game::Services::Ads::AdType;
using game::Services::Ads::BannerPosition;
using game::Services::Ads::HouseAdsProvider;

const char* bannerName(std::optional<BannerPosition> position) {
    if (!position) return "hidden";
    switch (*position) {
        case BannerPosition::Top:
            return "top";
        case BannerPosition::Bottom:
            return "bottom";
        case BannerPosition::Left:
            return "left";
        case BannerPosition::Right:
            return "right";
    }
    // Reached when the value matches no case above, so the caller still gets printable text.
    return "?";
}

void printAds(std::ostream& out, const HouseAdsProvider& house) {
    out << "mode: " << HouseAdsProvider::modeName(house.mode()) << "\n"
        << "interstitial: " << HouseAdsProvider::slotName(house.slot(AdType::Interstitial)) << "\n"
        << "rewarded_video: " << HouseAdsProvider::slotName(house.slot(AdType::RewardedVideo)) << "\n"
        << "banner: " << bannerName(house.banner()) << "\n";
}

}  // namespace

void addServiceCommands(Console& console) {
    // The later lines reach this console only while it exists: the token
    // dies with its commands.
    auto alive = std::make_shared<int>(0);
    game::setAdsQaOutput([&console, weak = std::weak_ptr<int>(alive)](const std::string& line) {
        if (!weak.expired()) console.out() << line << "\n";
    });

    // The copy of `alive` captured here is what keeps the token from expiring once this function
    // returns; without it the callback above would print nothing.
    console.addCommand("ads", "[watch|skip|fail|none|offline]", [&console, alive](const Line& l) {
        if (l.words.size() > 1) throw ConsoleError("usage: ads [watch|skip|fail|none|offline]");
        auto& engine = console.game().engine();
        auto* house = engine.service<HouseAdsProvider>();
        // A missing provider is answered with an output line, whereas wrong usage or an unknown
        // mode throws.
        if (!house) {
            console.out() << "error: NO_ADS\n";
            return;
        }
        if (l.words.empty()) {
            printAds(console.out(), *house);
            return;
        }
        const auto mode = HouseAdsProvider::modeFromName(l.words[0]);
        if (!mode) throw ConsoleError("ads: unknown mode " + l.words[0]);
        // Connectivity follows the mode in both directions: `ads offline` takes the application
        // offline, and a later `ads watch` brings it back online. Without an Application service
        // only the provider changes.
        if (auto* application = engine.service<engine::Application>())
            application->setOnline(*mode != HouseAdsProvider::Mode::Offline);
        house->setMode(*mode);
    });
    console.addCommand("events", "", [&console](const Line& l) {
        if (!l.words.empty()) throw ConsoleError("usage: events");
        auto* house = console.game().engine().service<HouseAdsProvider>();
        if (!house) return;
        // An indent of -1 keeps each event on a single line, and the replace handler substitutes
        // invalid UTF-8 where the default would throw.
        for (const auto& event : house->events().thisRun())
            console.out() << event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                          << "\n";
    });
}

}  // namespace app
