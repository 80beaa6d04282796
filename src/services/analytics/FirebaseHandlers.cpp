/*
 * Turns each event into a name and a list of parameters and passes them to LogEvent, which adds
 * the user properties and sends them if the service is ready. Ad events take one of three shapes,
 * chosen in Handle by whether they carry revenue, an error or neither. Two things are remembered
 * between calls: a flag in Settings for each ad format, cleared at its first show, and the start
 * time and names of the last stage, which StartStage stores and EndStage compares. SendInvalidUnit
 * goes to the kit directly, because its event must not carry the user properties.
 */
#include "services/analytics/FirebaseHandlers.h"

#include "app/App.h"
#include "engine/core/Settings.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/kits/Kits.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

using Key = EFirebaseParamKey;
using StageNames = std::array<std::string, 3>;

constexpr int StageDigits = 3;

// Handle casts an AdStep to an EFirebaseAction by number, so both enums need the same order. A
// value added to just one of them before either of these two points stops the build. Two
// neighbours swapped elsewhere would not, so compare the lists by hand when changing them.
static_assert(Enum::ToInt(AdStep::FailedToShow) == Enum::ToInt(EFirebaseAction::fail_show) &&
              Enum::ToInt(AdStep::RevenuePaid) == Enum::ToInt(EFirebaseAction::revenue_paid));

EventParameter Param(Key key, const auto& value) {
    return {Enum::Name(key), value};
}

// Takes the parameters by value, since the user properties are appended to this copy. An event
// that comes too early is not queued for later.
void LogEvent(std::string_view name, EventParameters parameters) {
    if (App::IsInitedAppAnalytics()) {
        AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
        Kits::Current().appAnalytics->LogEvent(name, parameters);
    }
}

// The currency is fixed, so info.Revenue has to be in dollars. It goes out twice, as "value" and
// as "revenue". The "ad_type" is added only when the caller gives one, which RevenuePaid does not.
EventParameters ImpressionParameters(const RevenuePaidInfo& info, std::string_view adType = {}) {
    EventParameters parameters{{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                               {"ad_source", info.NetworkName},
                               {"ad_unit_name", info.AdUnitId},
                               {"ad_format", info.NetworkPlacement}};
    if (!adType.empty()) {
        parameters.emplace_back("ad_type", adType);
    }
    parameters.insert(parameters.end(), {{"currency", "USD"}, {"value", info.Revenue}, {"revenue", info.Revenue}});
    return parameters;
}

// There are three slots in every case, with an empty text for a missing world or state, so two
// stages can be compared as whole arrays. StageRef(2, 1) gives a world ending in "_002", a stage
// ending in "_001" and "".
StageNames NamesOf(const StageRef& stage) {
    return {stage.WorldName(StageDigits), stage.StageName(StageDigits), std::string(stage.stateName.value_or(""))};
}

EventParameters WithNames(EventParameters parameters, const StageNames& names) {
    // Must stay in the order in which NamesOf fills its slots, as the two are matched by index.
    constexpr std::array keys{Key::world_id, Key::stage_id, Key::stage_state};
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (!names[index].empty()) {
            parameters.push_back(Param(keys[index], names[index]));
        }
    }
    return parameters;
}

// The event's name alone tells gain from spending; the amount is passed on with its sign
// unchanged, so spending 50 is sent as 50.
void LogCurrency(EFirebaseEvent name, std::string_view currency, int amount, std::string_view placement,
                 std::string_view itemId) {
    DebugLogger::Log(
        "ResourceEventHandler_Firebase", name == EFirebaseEvent::earn_virtual_currency ? "Source" : "Sink",
        fmt::format("currency: {},  amount: {},  placement: {},  itemId: {}", currency, amount, placement, itemId));
    LogEvent(Enum::Name(name), {Param(Key::virtual_currency_name, currency), Param(Key::value, amount),
                                Param(Key::placement, placement), Param(Key::item_name, itemId)});
}

}  // namespace

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                               bool isFirst) {
    LogEvent(Enum::Name(eventName),
             {Param(Key::action, Enum::Name(action)), Param(Key::placement, placement), Param(Key::is_first, isFirst)});
}

// The error code is sent as text, and there is no is_first here, unlike in SendEvent.
void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                                   const ErrorInfo& info) {
    LogEvent(Enum::Name(eventName), {Param(Key::action, Enum::Name(action)), Param(Key::placement, placement),
                                     Param(Key::fail_platform, Enum::Name(info.ErrorFromType)),
                                     Param(Key::fail_code, std::to_string(info.ErrorCode))});
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
    LogEvent(IAppAnalyticsKit::AdImpressionEvent, ImpressionParameters(info));
}

void AdsEventHandler_Firebase::Handle(const AdEvent& event) {
    DebugLogger::Log(fmt::format("{}EventHandler_Firebase", _family), Enum::Name(event.step), event.Describe());
    const auto action = static_cast<EFirebaseAction>(event.step);
    // Revenue is tested first, so an event that had both revenue and an error would go out as
    // revenue.
    if (event.revenue != nullptr) {
        FirebaseHelper::RevenuePaid(*event.revenue);
    } else if (event.error != nullptr) {
        FirebaseHelper::SendFailEvent(_eventName, action, event.subject, *event.error);
    } else {
        FirebaseHelper::SendEvent(_eventName, action, event.subject, IsFirst());
    }
    // Cleared after sending, so the first show still reports is_first as true, as do the loads and
    // prompts before it. A failed show leaves the flag alone.
    if (event.step == AdStep::Show) {
        SetIsFirst(false);
    }
}

bool AdsEventHandler_Firebase::IsFirst() const {
    // A key that was never written reads as 1, which makes a fresh install count as first.
    return Settings::GetInt(_firstKey, 1) == 1;
}

void AdsEventHandler_Firebase::SetIsFirst(bool isFirst) {
    Settings::SetInt(_firstKey, isFirst ? 1 : 0);
}

void AdsEventHandler_Firebase::SendInvalidUnit(const RevenuePaidInfo& info, std::string_view adType) {
    // LogEvent is bypassed here, so its readiness check has to be repeated.
    if (App::IsInitedAppAnalytics()) {
        Kits::Current().appAnalytics->LogEvent(Enum::Name(EFirebaseEvent::ad_impression_invalid),
                                               ImpressionParameters(info, adType));
    }
}

void StageEventHandler_Firebase::StartStage(const StageRef& stage) {
    DebugLogger::Log("StageEventHandler_Firebase", "StartStage", stage.Describe());
    // EndStage reads both of these. Each start overwrites them, so only the latest stage can be
    // timed.
    _startTime = DateTime::Now();
    _lastNames = NamesOf(stage);
    LogEvent(Enum::Name(EFirebaseEvent::level_start), WithNames({}, _lastNames));
}

// After StartStage({2, 1}), ending {2, 1} reports timespent, while ending {2, 2} is sent without
// it. The state counts too: a stage started without one and ended with "hard" does not match.
// Nothing is reset here, so a second end of the same stage is timed from the same start. Before
// any start the stored names are empty and match no stage, since a stage's name has at least its
// "_" and number.
void StageEventHandler_Firebase::EndStage(const StageRef& stage, bool isSuccess) const {
    DebugLogger::Log("StageEventHandler_Firebase", isSuccess ? "CompleteStage" : "FailStage", stage.Describe());
    const StageNames names = NamesOf(stage);
    EventParameters parameters = WithNames({Param(Key::success, isSuccess), Param(Key::fail, !isSuccess)}, names);
    if (names == _lastNames) {
        parameters.push_back(Param(Key::timespent, (DateTime::Now() - _startTime).TotalSeconds()));
    }
    LogEvent(Enum::Name(EFirebaseEvent::level_end), std::move(parameters));
}

void CustomEventHandler_Firebase::SendCustomEvent(std::string_view eventName, const Texts& stringParams,
                                                  const Integers& longParams, const Reals& doubleParams) {
    const auto debug = std::bind_front(DebugLogger::Log, "CustomEventHandler_Firebase", "SendCustomEvent");
    debug(fmt::format("Begin.  eventName: {}", eventName));
    // LogEvent would drop the event anyway; checking here puts the reason in the log and avoids
    // building the parameters.
    if (!App::IsInitedAppAnalytics()) {
        debug(fmt::format("Stop. not inited firebase. eventName: {}", eventName));
        return;
    }

    EventParameters parameters;
    // Serves all three parameter types, as it needs only their Name and Value.
    const auto append = [&](const auto& parameter) {
        parameters.emplace_back(parameter.Name, parameter.Value);
        debug(fmt::format("name: {},  value: {}", parameter.Name, parameter.Value));
    };
    for (const CustomEventStringParam& text : stringParams) {
        if (!text.Value.empty()) {
            append(text);
        }
    }
    // Numbers are not filtered as the texts are: a zero is sent.
    std::ranges::for_each(longParams, append);
    std::ranges::for_each(doubleParams, append);
    LogEvent(eventName, std::move(parameters));
    debug("End");
}

void PaymentEventHandler_Firebase::Send(const PaymentInfo& payment) {
    DebugLogger::Log("PaymentEventHandler_Firebase", "Send", payment.Describe());
    // The amount stays in hundredths, so a price of 4.99 is sent as 499.
    LogEvent("in_app_purchase", {Param(Key::action, "in_app_purchase"),
                                 {"currency", payment.currency},
                                 {"amount", payment.amount},
                                 {"item_type", payment.itemType},
                                 {"item_id", payment.itemId},
                                 {"cart_type", payment.cartType}});
}

void ResourceEventHandler_Firebase::Source(std::string_view currency, int amount, std::string_view placement,
                                           std::string_view itemId) {
    LogCurrency(EFirebaseEvent::earn_virtual_currency, currency, amount, placement, itemId);
}

void ResourceEventHandler_Firebase::Sink(std::string_view currency, int amount, std::string_view placement,
                                         std::string_view itemId) {
    LogCurrency(EFirebaseEvent::spend_virtual_currency, currency, amount, placement, itemId);
}

// The log line comes before the readiness check in LogEvent, so it appears even for an event that
// is then dropped.
void MobileNotificationEventHandler_Firebase::Send(std::string_view action, std::string_view placement) {
    DebugLogger::Log("MobileNotificationEventHandler_Firebase", "Send",
                     fmt::format("action: {},  placement: {}", action, placement));
    LogEvent("notification", {Param(Key::action, action), Param(Key::placement, placement)});
}

}  // namespace Quillfen::Core::AnalyticsV2
