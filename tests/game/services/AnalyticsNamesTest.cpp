/*
 * Pins the names under which analytics events and parameters leave the game, and the way an event
 * is passed on to several back-ends. Most listed members are written in snake case without their
 * Cloud prefix, while others travel under the unchanged member name. The enumerations are also
 * checked by number, because a member added in the middle would shift those after it. The last two
 * tests use recording back-ends to show the order of delivery and what an exception does to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/analytics/Extensions.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/MultiAnalyticsService.h"

namespace game {
namespace {

using E = AnalyticsManager::Events;
using P = AnalyticsManager::Parameters;

TEST(AnalyticsNames, EventsMapToTheirWireNames) {
    // CloudLevelStart loses its prefix and becomes "level_start", while CanShowRewardedAd stays as
    // it is. The form cannot be told from the member's look alone, so both groups are listed.
    const std::vector<std::pair<E, std::string>> cases = {
        {E::CloudAddPaymentInfo, "add_payment_info"},
        {E::CloudLevelStart, "level_start"},
        {E::CloudViewSearchResults, "view_search_results"},
        {E::CloudAdImpression, "ad_impression"},
        {E::ShowedInterstitialAd, "showed_interstitial_ad"},
        {E::ShowedRewardedAd, "showed_rewarded_ad"},
        {E::LevelStatus, "level_status"},
        {E::RateUs, "rate_us"},
        // The game's own ad events keep their member name.
        {E::Custom, "Custom"},
        {E::AppException, "AppException"},
        {E::CanShowInterstitialAd, "CanShowInterstitialAd"},
        {E::CanShowInterstitialAdOneTime, "CanShowInterstitialAdOneTime"},
        {E::ShowedInterstitialAdOneTime, "ShowedInterstitialAdOneTime"},
        {E::CanShowRewardedAd, "CanShowRewardedAd"},
    };
    for (const auto& [member, wire] : cases) EXPECT_EQ(Extensions::ToName(member), wire) << wire;
}

TEST(AnalyticsNames, ParametersKeepIdCp1AndDigitsInOneWord) {
    // A split at each capital would turn CloudCampaignID into "campaign_i_d"; ID and CP1 stay
    // whole, and a digit stays with its word, as in "item_category2". CloudAdNetworkClickID keeps
    // even its prefix, so the prefix does not decide the form.
    const std::vector<std::pair<P, std::string>> cases = {
        {P::CloudCP1, "cp1"},
        {P::CloudCampaignID, "campaign_id"},
        {P::CloudItemListID, "item_list_id"},
        {P::CloudLocationID, "location_id"},
        {P::CloudPromotionID, "promotion_id"},
        {P::CloudItemCategory2, "item_category2"},
        {P::CloudVirtualCurrencyName, "virtual_currency_name"},
        {P::CloudAchievementId, "achievement_id"},
        {P::CloudLevelName, "level_name"},
        {P::LevelDifficult, "level_difficult"},
        {P::LevelStatus, "level_status"},
        {P::Location, "location"},
        {P::TutorialStep, "tutorial_step"},
        // Travel under their member name.
        {P::Custom, "Custom"},
        {P::CloudAdNetworkClickID, "CloudAdNetworkClickID"},
        {P::CloudItemVariant, "CloudItemVariant"},
        {P::TutorialName, "TutorialName"},
    };
    for (const auto& [member, wire] : cases) EXPECT_EQ(Extensions::ToName(member), wire) << wire;
}

TEST(AnalyticsNames, EnumerationsKeepTheirOrder) {
    // Samples spread over both enumerations: a member inserted or removed before one of these
    // positions changes the name found there.
    EXPECT_STREQ(Extensions::memberName(static_cast<E>(13)), "CloudLevelStart");
    EXPECT_STREQ(Extensions::memberName(static_cast<E>(36)), "AppException");
    EXPECT_STREQ(Extensions::memberName(static_cast<E>(44)), "RateUs");
    EXPECT_STREQ(Extensions::memberName(static_cast<P>(9)), "CloudCP1");
    EXPECT_STREQ(Extensions::memberName(static_cast<P>(70)), "CloudVirtualCurrencyName");
    EXPECT_STREQ(Extensions::memberName(static_cast<P>(75)), "TutorialStep");
}

// A back-end that records what reaches it, or throws.
struct Backend : Services::Analytics::AnalyticsService {
    // Keeps a reference to the caller's list, so several back-ends write into one sequence and
    // their order can be compared. The list has to outlive them.
    Backend(std::vector<std::string>& seen, std::string id, bool throws = false)
        : seen(seen), id(std::move(id)), throws(throws) {}
    using AnalyticsService::LogEvent;
    // Overriding one overload would hide the others of that name, which the using declaration
    // brings back. The call is recorded before the throw, so a failing back-end still leaves its
    // entry; null values add nothing after the name.
    void LogEvent(const std::string& name, const Services::Analytics::EventValues& values) override {
        seen.push_back(id + ":" + name + (values.is_null() ? "" : values.dump()));
        if (throws) throw std::runtime_error("back-end down");
    }
    std::vector<std::string>& seen;
    std::string id;
    bool throws;
};

TEST(MultiAnalyticsService, SendsToEveryBackendInOrder) {
    std::vector<std::string> seen;
    std::vector<std::unique_ptr<Services::Analytics::IAnalyticsService>> list;
    list.push_back(std::make_unique<Backend>(seen, "a"));
    list.push_back(std::make_unique<Backend>(seen, "b"));
    // The service takes over the back-ends with the list; seen is declared earlier and is
    // therefore destroyed after them.
    Services::Analytics::MultiAnalyticsService multi(std::move(list));
    multi.LogEvent("rate_us", {{"location", "RateUs"}});
    multi.LogEvent("plain");
    // An event reaches both back-ends before the next one starts: a and b for "rate_us", then a
    // and b for "plain", which carries no values.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:rate_us{\"location\":\"RateUs\"}",
                                              "b:rate_us{\"location\":\"RateUs\"}", "a:plain", "b:plain"}));
}

TEST(MultiAnalyticsService, AnExceptionFromABackendPropagatesAndStopsTheWalk) {
    std::vector<std::string> seen;
    std::vector<std::unique_ptr<Services::Analytics::IAnalyticsService>> list;
    list.push_back(std::make_unique<Backend>(seen, "a", true));
    list.push_back(std::make_unique<Backend>(seen, "b"));
    Services::Analytics::MultiAnalyticsService multi(std::move(list));
    EXPECT_THROW(multi.LogEvent("level_start"), std::runtime_error);
    // The entry of a was written before it threw; b has none, because the exception left the loop
    // before its turn. Callers of LogEvent must expect such exceptions.
    EXPECT_EQ(seen, std::vector<std::string>{"a:level_start"});
}

}  // namespace
}  // namespace game
