#pragma once

#include "services/analytics/AdjustEventSettings.h"
#include "services/analytics/EventHandlers.h"

// The handlers of attribution: revenue, and the milestones that `AdjustEventSettings` has a token for.
namespace Quillfen::Core::AnalyticsV2 {

/// Reports a format's revenue, and counts its impressions in the profile unless it is the banner.
class AdsEventHandler_Adjust : public IAdsEventHandler {
public:
    void Handle(const AdEvent& event) override;

protected:
    AdsEventHandler_Adjust(std::string_view className, ESpecificValueStyle impressions)
        : _className(className), _impressions(impressions) {}

private:
    void CountImpression() const;
    void TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value) const;

    std::string_view _className;
    ESpecificValueStyle _impressions;
};

struct BannerEventHandler_Adjust final : AdsEventHandler_Adjust {
    BannerEventHandler_Adjust()
        : AdsEventHandler_Adjust("BannerEventHandler_Adjust", ESpecificValueStyle::AdImpression_Banner) {}
};

struct InterstitialEventHandler_Adjust final : AdsEventHandler_Adjust {
    InterstitialEventHandler_Adjust()
        : AdsEventHandler_Adjust("InterstitialEventHandler_Adjust", ESpecificValueStyle::AdImpression_Interstitial) {}
};

struct RewardedEventHandler_Adjust final : AdsEventHandler_Adjust {
    RewardedEventHandler_Adjust()
        : AdsEventHandler_Adjust("RewardedEventHandler_Adjust", ESpecificValueStyle::AdImpression_RewardedVideo) {}
};

/// Passes over stages of other types than those of the settings.
class StageEventHandler_Adjust final : public IStageEventHandler {
public:
    void StartStage(const StageRef& stage) override;
    void CompleteStage(const StageRef& stage, int score) override;
    void FailStage(const StageRef& /*stage*/) override {}
};

/// The product's name is its token. Our prices all end in 33, 66 or 99; any other is an error.
class PaymentEventHandler_Adjust final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
};

}  // namespace Quillfen::Core::AnalyticsV2
