#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/extras/DontDestroyBehaviour.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

/// The game's analytics: typed events and parameters turned into their wire
/// names (see Extensions) and handed to every back-end. A persistent single
/// instance; its back-ends are made when it starts, and events sent before
/// that are dropped with a log line. Game loop only.
class AnalyticsManager : public DontDestroyBehaviour<AnalyticsManager> {
  public:
    enum class Events {
        Custom,
        CloudAddPaymentInfo,
        CloudAddShippingInfo,
        CloudAddToCart,
        CloudAddToWishlist,
        CloudAdImpression,
        CloudAppOpen,
        CloudBeginCheckout,
        CloudCampaignDetails,
        CloudEarnVirtualCurrency,
        CloudGenerateLead,
        CloudJoinGroup,
        CloudLevelEnd,
        CloudLevelStart,
        CloudLevelUp,
        CloudLogin,
        CloudPostScore,
        CloudPurchase,
        CloudRefund,
        CloudRemoveFromCart,
        CloudScreenView,
        CloudSearch,
        CloudSelectContent,
        CloudSelectItem,
        CloudSelectPromotion,
        CloudShare,
        CloudSignUp,
        CloudSpendVirtualCurrency,
        CloudTutorialBegin,
        CloudTutorialComplete,
        CloudUnlockAchievement,
        CloudViewCart,
        CloudViewItem,
        CloudViewItemList,
        CloudViewPromotion,
        CloudViewSearchResults,
        AppException,
        CanShowInterstitialAd,
        ShowedInterstitialAd,
        CanShowInterstitialAdOneTime,
        ShowedInterstitialAdOneTime,
        CanShowRewardedAd,
        ShowedRewardedAd,
        LevelStatus,
        RateUs,
    };
    enum class Parameters {
        Custom,
        CloudAchievementId,
        CloudAclid,
        CloudAdFormat,
        CloudAdNetworkClickID,
        CloudAdPlatform,
        CloudAdSource,
        CloudAdUnitName,
        CloudAffiliation,
        CloudCP1,
        CloudCampaign,
        CloudCampaignID,
        CloudCharacter,
        CloudContent,
        CloudContentType,
        CloudCoupon,
        CloudCreativeFormat,
        CloudCreativeName,
        CloudCreativeSlot,
        CloudCurrency,
        CloudDestination,
        CloudDiscount,
        CloudEndDate,
        CloudExtendSession,
        CloudFlightNumber,
        CloudGroupId,
        CloudIndex,
        CloudItemBrand,
        CloudItemCategory,
        CloudItemCategory2,
        CloudItemCategory3,
        CloudItemCategory4,
        CloudItemCategory5,
        CloudItemId,
        CloudItemListID,
        CloudItemListName,
        CloudItemName,
        CloudItemVariant,
        CloudItems,
        CloudLevel,
        CloudLevelName,
        CloudLocation,
        CloudLocationID,
        CloudMarketingTactic,
        CloudMedium,
        CloudMethod,
        CloudNumberOfNights,
        CloudNumberOfPassengers,
        CloudNumberOfRooms,
        CloudOrigin,
        CloudPaymentType,
        CloudPrice,
        CloudPromotionID,
        CloudPromotionName,
        CloudQuantity,
        CloudScore,
        CloudScreenClass,
        CloudScreenName,
        CloudSearchTerm,
        CloudShipping,
        CloudShippingTier,
        CloudSource,
        CloudSourcePlatform,
        CloudStartDate,
        CloudSuccess,
        CloudTax,
        CloudTerm,
        CloudTransactionId,
        CloudTravelClass,
        CloudValue,
        CloudVirtualCurrencyName,
        LevelDifficult,
        LevelStatus,
        TutorialName,
        Location,
        TutorialStep,
    };
    using EventValues = Services::Analytics::EventValues;
    /// Typed parameters in the order they are sent.
    using ParameterValues = std::vector<std::pair<Parameters, EventValues>>;

    /// Sends `eventName` with every space replaced by "_", values unchanged.
    void LogEvent(const std::string& eventName, const EventValues& keyValues);
    void LogEvent(const std::string& eventName);
    void LogEvent(Events events);
    /// Keys become their wire names; an empty list sends no parameters.
    void LogEvent(Events events, const ParameterValues& keyValues);

    /// `level` is "chapter-level", `difficult` 0, 1 or 2.
    void LevelStart(const std::string& level, int difficult);
    /// `status` "Victory" or "Lose".
    void LevelStatus(const std::string& level, int difficult, const std::string& status);
    void TutorialBegin(const std::string& name);
    void TutorialComplete(const std::string& name);
    /// Sent as a completion that carries the step the player left at.
    void TutorialSkip(const std::string& name, int step);
    /// `location`: the screen whose rate button was pressed.
    void RateUs(const std::string& location);

  protected:
    void onStart() override;

  private:
    std::unique_ptr<Services::Analytics::IAnalyticsService> _analyticsService;
};

}  // namespace game
