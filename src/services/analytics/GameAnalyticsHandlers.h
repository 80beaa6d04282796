#pragma once

#include "services/analytics/EventHandlers.h"
#include "services/kits/IGameAnalyticsKit.h"

// The handlers of game analytics.
namespace Quillfen::Core::AnalyticsV2 {

namespace GameAnalyticHelper {
/// Only the mediation's codes are known.
GameEvents::AdError GetAdError(const ErrorInfo& info);
}  // namespace GameAnalyticHelper

/// Reports the steps that the service has a word for in an ad of that type.
template <GameEvents::AdType Type>
class AdsEventHandler_GameAnalytics final : public IAdsEventHandler {
public:
    void Handle(const AdEvent& event) override;
};

using BannerEventHandler_GameAnalytics = AdsEventHandler_GameAnalytics<GameEvents::AdType::Banner>;
using InterstitialEventHandler_GameAnalytics = AdsEventHandler_GameAnalytics<GameEvents::AdType::Interstitial>;
using RewardedEventHandler_GameAnalytics = AdsEventHandler_GameAnalytics<GameEvents::AdType::RewardedVideo>;

/// The service knows no native ads, so every step is a design event.
class NativeAdEventHandler_GameAnalytics final : public IAdsEventHandler {
public:
    void Handle(const AdEvent& event) override;
};

class FunnelEventHandler_GameAnalytics final : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class DesignEventHandler_GameAnalytics final : public IDesignEventHandler {
public:
    void SendEvent(std::initializer_list<std::string_view> parts, std::optional<float> eventValue) override;
};

class ResourceEventHandler_GameAnalytics final : public IResourceEventHandler {
public:
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
};

class PaymentEventHandler_GameAnalytics final : public IPaymentEventHandler {
public:
    void Send(const PaymentInfo& payment) override;
};

class StageEventHandler_GameAnalytics final : public IStageEventHandler {
public:
    void StartStage(const StageRef& stage) override;
    void CompleteStage(const StageRef& stage, int score) override;
    void FailStage(const StageRef& stage) override;
};

/// Reports the first few stages as steps of the tutorial funnel.
class StageEventHandler_Funnel final : public IStageEventHandler {
public:
    void StartStage(const StageRef& stage) override;
    void CompleteStage(const StageRef& stage, int score) override;
    void FailStage(const StageRef&) override {}
};

}  // namespace Quillfen::Core::AnalyticsV2
