/*
 * Gives each family of events a handler that can be created without arguments, as the
 * make_unique<T>() in EventDelegator::Add needs. The ad formats share one Handle and differ only
 * in the family name they pass up; the other families implement their interface directly. A
 * delegator takes one in by overriding TryAddDummyHandler, which Init calls before the hooks of
 * the real services.
 */
#pragma once

#include "services/analytics/EventHandlers.h"

// Handlers that print each call and send nothing. No family has one unless a developer adds it.
namespace Quillfen::Core::AnalyticsV2 {

class AdsEventHandler_Dummy : public IAdsEventHandler {
public:
    void Handle(const AdEvent& event) override;

protected:
    // Protected, so that only a format's own struct can be created. The name is kept as a view,
    // not copied: pass a literal, as the structs below do, or text that outlives the handler.
    explicit AdsEventHandler_Dummy(std::string_view family) : _family(family) {}

private:
    std::string_view _family;
};

struct BannerEventHanlder_Dummy final : AdsEventHandler_Dummy {
    BannerEventHanlder_Dummy() : AdsEventHandler_Dummy("Banner") {}
};

struct InterstitialEventHandler_Dummy final : AdsEventHandler_Dummy {
    InterstitialEventHandler_Dummy() : AdsEventHandler_Dummy("Interstitial") {}
};

struct RewardedEventHandler_Dummy final : AdsEventHandler_Dummy {
    RewardedEventHandler_Dummy() : AdsEventHandler_Dummy("Rewarded") {}
};

struct NativeAdEventHandler_Dummy final : AdsEventHandler_Dummy {
    NativeAdEventHandler_Dummy() : AdsEventHandler_Dummy("NativeAd") {}
};

struct OpenAdEventHandler_Dummy final : AdsEventHandler_Dummy {
    OpenAdEventHandler_Dummy() : AdsEventHandler_Dummy("OpenAd") {}
};

struct StageEventHandler_Dummy final : IStageEventHandler {
    // StageRef holds views of the caller's text, so anything kept after the call must be copied.
    void StartStage(const StageRef& stage) override;
    void CompleteStage(const StageRef& stage, int score) override;
    void FailStage(const StageRef& stage) override;
};

struct CustomEventHandler_Dummy final : ICustomEventHandler {
    void SendCustomEvent(std::string_view eventName, const Texts& stringParams, const Integers& longParams,
                         const Reals& doubleParams) override;
};

struct DesignEventHandler_Dummy final : IDesignEventHandler {
    // The list's array lives only as long as the call, so the parts can't be stored as they are.
    void SendEvent(std::initializer_list<std::string_view> parts, std::optional<float> eventValue) override;
};

struct FunnelEventHandler_Dummy final : IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

struct PaymentEventHandler_Dummy final : IPaymentEventHandler {
    void Send(const PaymentInfo& payment) override;
};

struct ResourceEventHandler_Dummy final : IResourceEventHandler {
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
};

struct MobileNotificationEventHandler_Dummy final : IMobileNotificationEventHandler {
    void Send(std::string_view action, std::string_view placement) override;
};

}  // namespace Quillfen::Core::AnalyticsV2
