/*
 * Decides which concrete handler each family of events gets for each service. The methods override
 * hooks of the `EventDelegator` base, and each adds a single handler, in one case only if the
 * settings ask for it. As the handler classes are named here and not in `Delegators.h`, code that
 * uses the families need not include them.
 */
#include "services/analytics/Delegators.h"

#include "services/analytics/AdjustHandlers.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/analytics/FirebaseHandlers.h"
#include "services/analytics/GameAnalyticsHandlers.h"

namespace Quillfen::Core::AnalyticsV2 {

void StageEventDelegator::TryAddGameAnalyticsHandler() {
    Add<StageEventHandler_GameAnalytics>();
}

void StageEventDelegator::TryAddFirebaseHandler() {
    Add<StageEventHandler_Firebase>();
}

void StageEventDelegator::TryAddAdjust() {
    Add<StageEventHandler_Adjust>();
}

void StageEventDelegator::TryAddFunnel() {
    // `Settings()` does not call `Init()`, so it can be used while `Init()` is still running. The
    // flag is read only when the handler is added; changing it later neither adds nor removes the
    // funnel.
    if (AnalyticsSender::Settings().UseStageAutoFunnel()) {
        Add<StageEventHandler_Funnel>();
    }
}

void OpenAdEventDelegator::TryAddFirebaseHandler() {
    // The only hook of this family, so app-open ads do not enter the impression counts that
    // `AdsEventHandler_Adjust` keeps.
    Add<OpenAdEventHandler_Firebase>();
}

void InterstitialEventDelegator::TryAddGameAnalyticsHandler() {
    Add<InterstitialEventHandler_GameAnalytics>();
}

void InterstitialEventDelegator::TryAddFirebaseHandler() {
    Add<InterstitialEventHandler_Firebase>();
}

void InterstitialEventDelegator::TryAddAdjust() {
    // Must be added only once: each copy would raise the saved counts, so one show would count as
    // two and could skip past a milestone.
    Add<InterstitialEventHandler_Adjust>();
}

void RewardedEventDelegator::TryAddGameAnalyticsHandler() {
    Add<RewardedEventHandler_GameAnalytics>();
}

void RewardedEventDelegator::TryAddFirebaseHandler() {
    // Goes ahead of the handlers added so far. With `Add()` its place would depend on the order in
    // which the hooks run.
    AddInFront<RewardedEventHandler_Firebase>();
}

void RewardedEventDelegator::TryAddAdjust() {
    Add<RewardedEventHandler_Adjust>();
}

void BannerEventDelegator::TryAddGameAnalyticsHandler() {
    Add<BannerEventHandler_GameAnalytics>();
}

void BannerEventDelegator::TryAddFirebaseHandler() {
    Add<BannerEventHandler_Firebase>();
}

void BannerEventDelegator::TryAddAdjust() {
    // Forwards banner revenue only; banner shows are not counted as impressions.
    Add<BannerEventHandler_Adjust>();
}

void NativeAdEventDelegator::TryAddGameAnalyticsHandler() {
    Add<NativeAdEventHandler_GameAnalytics>();
}

void NativeAdEventDelegator::TryAddFirebaseHandler() {
    Add<NativeAdEventHandler_Firebase>();
}

void ResourceEventDelegator::TryAddGameAnalyticsHandler() {
    Add<ResourceEventHandler_GameAnalytics>();
}

void ResourceEventDelegator::TryAddFirebaseHandler() {
    Add<ResourceEventHandler_Firebase>();
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler() {
    Add<FunnelEventHandler_GameAnalytics>();
}

void CustomEventDelegator::TryAddFirebaseHandler() {
    Add<CustomEventHandler_Firebase>();
}

void PaymentEventDelegator::TryAddGameAnalyticsHandler() {
    Add<PaymentEventHandler_GameAnalytics>();
}

void PaymentEventDelegator::TryAddFirebaseHandler() {
    Add<PaymentEventHandler_Firebase>();
}

void PaymentEventDelegator::TryAddAdjust() {
    // Refuses prices with an unexpected ending, but only for itself: its early return does not
    // tell the delegator anything.
    Add<PaymentEventHandler_Adjust>();
}

void DesignEventDelegator::TryAddGameAnalyticsHandler() {
    Add<DesignEventHandler_GameAnalytics>();
}

void MobileNotificationEventDelegate::TryAddFirebaseHandler() {
    Add<MobileNotificationEventHandler_Firebase>();
}

}  // namespace Quillfen::Core::AnalyticsV2
