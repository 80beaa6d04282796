#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/OrderedMap.h"
#include "services/analytics/AnalyticsV2Settings.h"
#include "services/analytics/Delegators.h"
#include "services/kits/EventParameter.h"

namespace Quillfen::Core::AnalyticsV2 {

/// The one way to analytics: pick a family and name what happened. It starts itself on first use. Main thread only.
///
///     AnalyticsSender::AdsRewardedVideoEvent().Show("GoldRV");
///     AnalyticsSender::CustomEvent().Send("shop_opened", {{"tab", "chests"}}, {{"level", 7}});
class AnalyticsSender {
public:
    static constexpr std::string_view ASSET_FILE_NAME = "AnalyticsV2Settings";
    static constexpr std::string_view ADS_SDK_NAME = "applovin";

    static void Init();
    static bool IsInited() { return _isInited; }

    static void LoadSettings();
    /// The defaults while there is no asset.
    static const AnalyticsV2Settings& Settings();

    static StageEventDelegator& StageEvent() { return Family<StageEventDelegator>(); }
    static OpenAdEventDelegator& AdsAppOpen() { return Family<OpenAdEventDelegator>(); }
    static InterstitialEventDelegator& AdsInterstitialEvent() { return Family<InterstitialEventDelegator>(); }
    static RewardedEventDelegator& AdsRewardedVideoEvent() { return Family<RewardedEventDelegator>(); }
    static BannerEventDelegator& AdsBannerEvent() { return Family<BannerEventDelegator>(); }
    static NativeAdEventDelegator& NativeAdEvent() { return Family<NativeAdEventDelegator>(); }
    static ResourceEventDelegator& ResourceEvent() { return Family<ResourceEventDelegator>(); }
    static FunnelEventDelegator& FunnelEvent() { return Family<FunnelEventDelegator>(); }
    static CustomEventDelegator& CustomEvent() { return Family<CustomEventDelegator>(); }
    static PaymentEventDelegator& PaymentEvent() { return Family<PaymentEventDelegator>(); }
    static DesignEventDelegator& DesignEvent() { return Family<DesignEventDelegator>(); }
    static MobileNotificationEventDelegate& MobileNotificationEvent() {
        return Family<MobileNotificationEventDelegate>();
    }

    /// Tells attribution of the first start, once for each token.
    static void SendFirstOpenEvent();
    /// Holds or resumes the timer of the placement whose video is playing.
    static void OnApplicationPause(bool pauseStatus, std::string_view placement);

    /// A mark in the settings, for events that are sent once.
    static bool IsSendedEvent(std::string_view eventName);
    static void SetSendedEvent(std::string_view eventName);

    // Values that go with every event of app analytics. Each of the three types has keys of its own, and the value
    // given for a removal only names the type.
    static void AddUserProperty(std::string_view key, std::string_view value) {
        _userPropertySet_String.Set(key, std::string(value));
    }
    static void AddUserProperty(std::string_view key, std::integral auto value) {
        _userPropertySet_Long.Set(key, value);
    }
    static void AddUserProperty(std::string_view key, double value) { _userPropertySet_Double.Set(key, value); }
    static void RemoveUserProperty(std::string_view key, std::string_view /*value*/) {
        _userPropertySet_String.Remove(key);
    }
    static void RemoveUserProperty(std::string_view key, std::integral auto /*value*/) {
        _userPropertySet_Long.Remove(key);
    }
    static void RemoveUserProperty(std::string_view key, double /*value*/) { _userPropertySet_Double.Remove(key); }
    /// Texts, then integers, then reals.
    static void TryAppendUserPropertiesToFBParam(EventParameters& parameters);
    /// As texts. Of equal keys a text wins over an integer, and that over a real.
    static void TryAppendUserPropertiesTo(Engine::OrderedMap<std::string, std::string>& fields);

private:
    template <class Delegator>
    static Delegator& Family() {
        Init();
        return std::get<Delegator>(_delegators);
    }

    static void ReportCustomDimension();

    static inline bool _isInited = false;
    static inline std::shared_ptr<AnalyticsV2Settings> _settings;
    static inline std::tuple<StageEventDelegator, OpenAdEventDelegator, InterstitialEventDelegator,
                             RewardedEventDelegator, BannerEventDelegator, NativeAdEventDelegator,
                             ResourceEventDelegator, FunnelEventDelegator, CustomEventDelegator, PaymentEventDelegator,
                             DesignEventDelegator, MobileNotificationEventDelegate>
        _delegators;
    static inline Engine::OrderedMap<std::string, std::string> _userPropertySet_String;
    static inline Engine::OrderedMap<std::string, std::int64_t> _userPropertySet_Long;
    static inline Engine::OrderedMap<std::string, double> _userPropertySet_Double;
};

}  // namespace Quillfen::Core::AnalyticsV2
