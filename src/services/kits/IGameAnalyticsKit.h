#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Quillfen::Core {

/// The words of the game analytics service.
namespace GameEvents {

BOOST_DEFINE_ENUM_CLASS(AdAction, Clicked, Show, FailedShow, RewardReceived, Loaded)
BOOST_DEFINE_ENUM_CLASS(AdType, Banner, Interstitial, RewardedVideo)
BOOST_DEFINE_ENUM_CLASS(AdError, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache)
BOOST_DEFINE_ENUM_CLASS(Progression, Start, Complete, Fail)
BOOST_DEFINE_ENUM_CLASS(Flow, Source, Sink)

struct Ad {
    AdAction action;
    AdType type;
    std::string_view sdkName;
    std::string_view placement;
    std::optional<AdError> error;
    std::optional<std::int64_t> milliseconds;
};

}  // namespace GameEvents

/// The game analytics service: events of a few fixed kinds, and named timers.
class IGameAnalyticsKit {
public:
    virtual ~IGameAnalyticsKit() = default;

    virtual void SetBuild(std::string_view build) = 0;
    virtual void Initialize() = 0;
    /// Has the mediation tell it the revenue of each impression.
    virtual void SubscribeToImpressions() = 0;
    virtual void SetCustomDimension01(std::string_view value) = 0;

    virtual void NewAdEvent(const GameEvents::Ad& event) = 0;
    /// The id is made of parts with colons between them.
    virtual void NewDesignEvent(std::string_view eventId, std::optional<float> value = {}) = 0;
    /// One to three parts, the widest first.
    virtual void NewProgressionEvent(GameEvents::Progression status, std::span<const std::string> parts,
                                     std::optional<int> score) = 0;
    virtual void NewResourceEvent(GameEvents::Flow flow, std::string_view currency, int amount,
                                  std::string_view itemType, std::string_view itemId) = 0;
    /// `amount` is in hundredths of the currency.
    virtual void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType,
                                  std::string_view itemId, std::string_view cartType) = 0;

    virtual void StartTimer(std::string_view name) = 0;
    virtual void SetTimerPaused(std::string_view name, bool paused) = 0;
    /// The milliseconds it ran; 0 for a timer that was never started.
    virtual std::int64_t StopTimer(std::string_view name) = 0;
};

}  // namespace Quillfen::Core
