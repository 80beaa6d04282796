#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "services/analytics/EventHandlers.h"

// The handlers of app analytics. Their events are dropped until the service is ready, and carry the user properties.
namespace Quillfen::Core::AnalyticsV2 {

// The names of these three are the words that reach the service.
BOOST_DEFINE_ENUM_CLASS(EFirebaseEvent, ad_interstitial, ad_rewarded, ad_banner, ad_impression_invalid, ad_native,
                        ad_openad, level_start, level_end, tutorial_complete, earn_virtual_currency,
                        spend_virtual_currency)
/// In the order of `AdStep`.
BOOST_DEFINE_ENUM_CLASS(EFirebaseAction, load, fail_load, loaded, prompt, start, fail_start, show, fail_show, complete,
                        fail_complete, click, revenue_paid)
BOOST_DEFINE_ENUM_CLASS(EFirebaseParamKey, action, placement, is_first, world_id, stage_id, stage_state, fail, success,
                        timespent, virtual_currency_name, item_name, value, fail_platform, fail_code)

/// The three shapes of an ad event.
namespace FirebaseHelper {

void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement, bool isFirst);
void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement, const ErrorInfo& info);
void RevenuePaid(const RevenuePaidInfo& info);

}  // namespace FirebaseHelper

/// What the five ad formats share.
class AdsEventHandler_Firebase : public IAdsEventHandler {
public:
    void Handle(const AdEvent& event) override;

    /// No ad of this format has ever been shown on this device.
    bool IsFirst() const;
    void SetIsFirst(bool isFirst);

protected:
    AdsEventHandler_Firebase(std::string_view family, EFirebaseEvent eventName, std::string_view firstKey)
        : _family(family), _eventName(eventName), _firstKey(firstKey) {}

    /// Reports revenue from an ad unit that is not ours, without the user properties.
    static void SendInvalidUnit(const RevenuePaidInfo& info, std::string_view adType);

private:
    std::string_view _family;
    EFirebaseEvent _eventName;
    std::string_view _firstKey;
};

struct BannerEventHandler_Firebase final : AdsEventHandler_Firebase {
    BannerEventHandler_Firebase() : AdsEventHandler_Firebase("Banner", EFirebaseEvent::ad_banner, "av2_beh_if") {}
};

struct InterstitialEventHandler_Firebase final : AdsEventHandler_Firebase {
    InterstitialEventHandler_Firebase()
        : AdsEventHandler_Firebase("Interstitial", EFirebaseEvent::ad_interstitial, "av2_ieh_if") {}
    static void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) { SendInvalidUnit(info, "interstitial"); }
};

struct RewardedEventHandler_Firebase final : AdsEventHandler_Firebase {
    RewardedEventHandler_Firebase() : AdsEventHandler_Firebase("Rewarded", EFirebaseEvent::ad_rewarded, "av2_reh_if") {}
    static void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) { SendInvalidUnit(info, "reward_video"); }
};

struct NativeAdEventHandler_Firebase final : AdsEventHandler_Firebase {
    NativeAdEventHandler_Firebase() : AdsEventHandler_Firebase("NativeAd", EFirebaseEvent::ad_native, "av2_naeh_if") {}
};

struct OpenAdEventHandler_Firebase final : AdsEventHandler_Firebase {
    OpenAdEventHandler_Firebase() : AdsEventHandler_Firebase("OpenAd", EFirebaseEvent::ad_openad, "av2_oaeh_if") {}
};

/// The end of the stage that was started last also says how long it took.
class StageEventHandler_Firebase final : public IStageEventHandler {
public:
    void StartStage(const StageRef& stage) override;
    void CompleteStage(const StageRef& stage, int /*score*/) override { EndStage(stage, true); }
    void FailStage(const StageRef& stage) override { EndStage(stage, false); }

private:
    void EndStage(const StageRef& stage, bool isSuccess) const;

    Engine::DateTime _startTime = Engine::DateTime::Now();
    std::array<std::string, 3> _lastNames;  ///< World, stage and state.
};

/// Leaves out the texts that are empty.
class CustomEventHandler_Firebase final : public ICustomEventHandler {
public:
    void SendCustomEvent(std::string_view eventName, const Texts& stringParams, const Integers& longParams,
                         const Reals& doubleParams) override;
};

class PaymentEventHandler_Firebase final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
};

class ResourceEventHandler_Firebase final : public IResourceEventHandler {
public:
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
};

class MobileNotificationEventHandler_Firebase final : public IMobileNotificationEventHandler {
public:
    void Send(std::string_view action, std::string_view placement) override;
};

}  // namespace Quillfen::Core::AnalyticsV2
