/*
 * Maps analytics enum members to the names sent to the back-ends. A member's numeric value picks
 * its own name from a table, and wireName then strips, snake-cases or keeps that name according to
 * small exception sets. Since the tables are matched by position alone, the enums in
 * AnalyticsManager and these arrays have to change together.
 */
#include "game/analytics/Extensions.h"

#include <array>
#include <cctype>
#include <set>
#include <string_view>

namespace game::Extensions {
namespace {

using Events = AnalyticsManager::Events;
using Parameters = AnalyticsManager::Parameters;

// Member names in declaration order.
constexpr std::array<const char*, 45> eventNames = {
    "Custom",
    "CloudAddPaymentInfo",
    "CloudAddShippingInfo",
    "CloudAddToCart",
    "CloudAddToWishlist",
    "CloudAdImpression",
    "CloudAppOpen",
    "CloudBeginCheckout",
    "CloudCampaignDetails",
    "CloudEarnVirtualCurrency",
    "CloudGenerateLead",
    "CloudJoinGroup",
    "CloudLevelEnd",
    "CloudLevelStart",
    "CloudLevelUp",
    "CloudLogin",
    "CloudPostScore",
    "CloudPurchase",
    "CloudRefund",
    "CloudRemoveFromCart",
    "CloudScreenView",
    "CloudSearch",
    "CloudSelectContent",
    "CloudSelectItem",
    "CloudSelectPromotion",
    "CloudShare",
    "CloudSignUp",
    "CloudSpendVirtualCurrency",
    "CloudTutorialBegin",
    "CloudTutorialComplete",
    "CloudUnlockAchievement",
    "CloudViewCart",
    "CloudViewItem",
    "CloudViewItemList",
    "CloudViewPromotion",
    "CloudViewSearchResults",
    "AppException",
    "CanShowInterstitialAd",
    "ShowedInterstitialAd",
    "CanShowInterstitialAdOneTime",
    "ShowedInterstitialAdOneTime",
    "CanShowRewardedAd",
    "ShowedRewardedAd",
    "LevelStatus",
    "RateUs",
};
// A name inserted or left out in the middle shifts all later members to a wrong name without any
// error. The size is written out as well: too large a number leaves null pointers at the end, too
// small a one does not compile.
constexpr std::array<const char*, 76> parameterNames = {
    "Custom",
    "CloudAchievementId",
    "CloudAclid",
    "CloudAdFormat",
    "CloudAdNetworkClickID",
    "CloudAdPlatform",
    "CloudAdSource",
    "CloudAdUnitName",
    "CloudAffiliation",
    "CloudCP1",
    "CloudCampaign",
    "CloudCampaignID",
    "CloudCharacter",
    "CloudContent",
    "CloudContentType",
    "CloudCoupon",
    "CloudCreativeFormat",
    "CloudCreativeName",
    "CloudCreativeSlot",
    "CloudCurrency",
    "CloudDestination",
    "CloudDiscount",
    "CloudEndDate",
    "CloudExtendSession",
    "CloudFlightNumber",
    "CloudGroupId",
    "CloudIndex",
    "CloudItemBrand",
    "CloudItemCategory",
    "CloudItemCategory2",
    "CloudItemCategory3",
    "CloudItemCategory4",
    "CloudItemCategory5",
    "CloudItemId",
    "CloudItemListID",
    "CloudItemListName",
    "CloudItemName",
    "CloudItemVariant",
    "CloudItems",
    "CloudLevel",
    "CloudLevelName",
    "CloudLocation",
    "CloudLocationID",
    "CloudMarketingTactic",
    "CloudMedium",
    "CloudMethod",
    "CloudNumberOfNights",
    "CloudNumberOfPassengers",
    "CloudNumberOfRooms",
    "CloudOrigin",
    "CloudPaymentType",
    "CloudPrice",
    "CloudPromotionID",
    "CloudPromotionName",
    "CloudQuantity",
    "CloudScore",
    "CloudScreenClass",
    "CloudScreenName",
    "CloudSearchTerm",
    "CloudShipping",
    "CloudShippingTier",
    "CloudSource",
    "CloudSourcePlatform",
    "CloudStartDate",
    "CloudSuccess",
    "CloudTax",
    "CloudTerm",
    "CloudTransactionId",
    "CloudTravelClass",
    "CloudValue",
    "CloudVirtualCurrencyName",
    "LevelDifficult",
    "LevelStatus",
    "TutorialName",
    "Location",
    "TutorialStep",
};

// Lower case with "_" before each capital that starts a word; capitals and
// digits that follow a capital stay in its word ("CP1", "ID").
std::string snakeCase(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold,
        // hence the unsigned conversion.
        const auto c = static_cast<unsigned char>(name[i]);
        // In "CampaignID" the "I" follows a small letter and gets an underscore, while the "D"
        // follows a capital and gets none, giving "campaign_id". The test on i keeps the result
        // from starting with an underscore.
        const bool startsWord =
            std::isupper(c) && i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]));
        if (startsWord) out.push_back('_');
        out.push_back(static_cast<char>(std::tolower(c)));
    }
    return out;
}

// A "Cloud" member loses the prefix; the others are snake-cased only when listed.
std::string wireName(std::string_view member, bool snakeOthers, bool keep) {
    constexpr std::string_view prefix = "Cloud";
    // Has to precede the prefix test, or CloudItemVariant would be sent as "item_variant".
    if (keep) return std::string(member);
    // The prefix is cut off before conversion, so "CloudLevelStart" becomes "LevelStart" and then
    // "level_start", with no "cloud_" in front.
    if (member.starts_with(prefix)) return snakeCase(member.substr(prefix.size()));
    return snakeOthers ? snakeCase(member) : std::string(member);
}

}  // namespace

const char* memberName(Events events) {
    // The checked access throws std::out_of_range for a member beyond the table, such as one added
    // to the enum only.
    return eventNames.at(static_cast<size_t>(events));
}
const char* memberName(Parameters parameters) {
    return parameterNames.at(static_cast<size_t>(parameters));
}

std::string ToName(Events events) {
    // Only exact members count: ShowedInterstitialAd is sent as "showed_interstitial_ad", but
    // ShowedInterstitialAdOneTime keeps its member name. Adding or removing an entry renames the
    // event for every back-end.
    static const std::set<Events> snake = {Events::ShowedInterstitialAd, Events::ShowedRewardedAd,
                                           Events::LevelStatus, Events::RateUs};
    return wireName(memberName(events), snake.contains(events), false);
}

std::string ToName(Parameters parameters) {
    // TutorialName is not listed and travels unchanged, next to "tutorial_step". Location and
    // CloudLocation both end up as "location", so one event cannot carry both.
    static const std::set<Parameters> snake = {Parameters::LevelDifficult, Parameters::LevelStatus,
                                               Parameters::Location, Parameters::TutorialStep};
    // These travel under their member name, the "Cloud" prefix included.
    static const std::set<Parameters> kept = {Parameters::CloudAdNetworkClickID,
                                              Parameters::CloudItemVariant};
    return wireName(memberName(parameters), snake.contains(parameters), kept.contains(parameters));
}

}  // namespace game::Extensions
