/*
 * Translates each family into the kit's own kinds of event: ads through a table of rules, stages
 * as progression, currency as resource events, payments as business events, and the rest as design
 * events whose ids are words joined by colons. Stages can also be reported a second way, by
 * StageEventHandler_Funnel, which sends design events for the early stages only. The handlers here
 * keep nothing between calls, so each event is built from its arguments and the settings alone.
 */
#include "services/analytics/GameAnalyticsHandlers.h"

#include <array>

#include "foundation/Quillfen.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/kits/Kits.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

using GameEvents::AdAction;
using GameEvents::AdType;

// Looked up at each call and not stored. The gameAnalytics pointer must be set before the first
// event arrives.
IGameAnalyticsKit& Kit() {
    return *Kits::Current().gameAnalytics;
}

/// What a step is called, and for which types of ad it is reported.
struct AdRule {
    AdStep step;
    AdAction action;
    bool banner;
    bool interstitial;
    bool rewarded;

    // Any type other than Banner and Interstitial reads the rewarded column, so a further type
    // needs a column and a case of its own.
    constexpr bool Covers(AdType type) const {
        return type == AdType::Banner ? banner : (type == AdType::Interstitial ? interstitial : rewarded);
    }
};

// A step without a row is not reported, and the search stops at the first match, so give each step
// one row. Show of a banner finds its row but has false in that column and is dropped; Show of an
// interstitial is sent. The failures share one action and are told apart by the error that
// SendAdEvent attaches.
constexpr auto AdRules = std::to_array<AdRule>({
    {AdStep::Click, AdAction::Clicked, true, true, false},
    {AdStep::Loaded, AdAction::Loaded, true, true, true},
    {AdStep::Show, AdAction::Show, false, true, true},
    {AdStep::Complete, AdAction::RewardReceived, false, false, true},
    {AdStep::FailedToLoad, AdAction::FailedShow, true, true, true},
    {AdStep::FailedToStart, AdAction::FailedShow, true, true, true},
    {AdStep::FailedToShow, AdAction::FailedShow, true, true, true},
    {AdStep::FailedToComplete, AdAction::FailedShow, false, false, true},
});

void SendAdEvent(AdType type, const AdEvent& event) {
    const std::string_view family = type == AdType::RewardedVideo ? "Rewarded" : Enum::Name(type);
    // Logged before the rules are applied, so the log also shows steps that are not sent.
    DebugLogger::Log(fmt::format("{}EventHandler_GameAnalytics", family), Enum::Name(event.step), event.Describe());
    const auto* rule = std::ranges::find(AdRules, event.step, &AdRule::step);
    // The end must be tested first, as there is no rule to ask when the step has no row.
    if (rule == AdRules.end() || !rule->Covers(type)) {
        return;
    }
    GameEvents::Ad ad{rule->action, type, AnalyticsSender::ADS_SDK_NAME, event.subject};
    if (event.error != nullptr) {
        ad.error = GameAnalyticHelper::GetAdError(*event.error);
    }
    if (type == AdType::RewardedVideo && event.step == AdStep::Show) {
        Kit().StartTimer(event.subject);
        ad.milliseconds = Kit().StopTimer(event.subject);
    }
    Kit().NewAdEvent(ad);
}

// Sends one to three parts, from the widest to the narrowest, leaving out a missing world or
// state. StageRef("dungeon", 3) gives just "dungeon_3", without the zeros that the Firebase names
// have. Only a completed stage brings a score.
void SendProgression(GameEvents::Progression status, const StageRef& stage, std::optional<int> score = {}) {
    DebugLogger::Log("StageEventHandler_GameAnalytics", fmt::format("{}Stage", status), stage.Describe());
    std::vector<std::string> parts;
    if (stage.worldId) {
        parts.push_back(stage.WorldName());
    }
    parts.push_back(stage.StageName());
    if (stage.stateName) {
        parts.emplace_back(*stage.stateName);
    }
    Kit().NewProgressionEvent(status, parts, score);
}

// The action comes last: completing stage 1 of world 2 gives "Tutorial:World002_Level001:End".
std::string FunnelEventId(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) {
    return fmt::format("{}:{}:{}", category, eventLog, action);
}

/// "World002_Level001_state", with the stage's own types for the two words where it has them.
std::string FunnelLog(const StageRef& stage) {
    std::string log;
    // Without a world the text starts at the stage, as in "Level003".
    if (stage.worldId) {
        log = fmt::format("{}{:03}_", stage.worldType.value_or(Enum::Name(EFunnelEventKey::World)), *stage.worldId);
    }
    log += fmt::format("{}{:03}", stage.stageType.value_or(Enum::Name(EFunnelEventKey::Level)), stage.stageId);
    return stage.stateName ? fmt::format("{}_{}", log, *stage.stateName) : log;
}

void SendStageFunnel(const StageRef& stage, EFunnelAction action, std::string_view eventLog) {
    // The limit is included: with 10, stage 10 is reported and stage 11 is not. Only the stage's
    // number is compared, whatever its world.
    if (stage.stageId <= AnalyticsSender::Settings().AutoFunnelLastStage()) {
        Kit().NewDesignEvent(FunnelEventId(EFunnelCategory::Tutorial, action, eventLog));
    }
}

}  // namespace

GameEvents::AdError GameAnalyticHelper::GetAdError(const ErrorInfo& info) {
    using enum GameEvents::AdError;
    constexpr auto kinds = std::to_array<std::pair<int, GameEvents::AdError>>({
        {508, InternalError},
        {509, NoFill},
        {510, InternalError},
        {520, Offline},
        {524, UnableToPrecache},
        {526, UnableToPrecache},
        {1022, InvalidRequest},
        {1023, InvalidRequest},
        {1036, InvalidRequest},
        {1037, InvalidRequest},
    });
    for (const auto& [code, kind] : kinds) {
        // The codes count only when the error comes from MaxSdk. The same number from another
        // source falls through to Unknown, as does a code that is not in the list.
        if (info.ErrorFromType == EErrorFromType::MaxSdk && info.ErrorCode == code) {
            return kind;
        }
    }
    return Unknown;
}

template <AdType Type>
void AdsEventHandler_GameAnalytics<Type>::Handle(const AdEvent& event) {
    SendAdEvent(Type, event);
}

// Handle is defined in this file and not in the header, so each type in use has to be instantiated
// here. Without its line, a new type would fail to link.
template class AdsEventHandler_GameAnalytics<AdType::Banner>;
template class AdsEventHandler_GameAnalytics<AdType::Interstitial>;
template class AdsEventHandler_GameAnalytics<AdType::RewardedVideo>;

// Native ads skip the table, so every step is reported, as in "NativeAd:Show:" and the subject.
// Details of an error or revenue reach the log but not the event.
void NativeAdEventHandler_GameAnalytics::Handle(const AdEvent& event) {
    Log::Info("[Quillfen.AnalyticsV2.NativeAdEventHandler_GameAnalytics.{}] {}", event.step, event.Describe());
    Kit().NewDesignEvent(fmt::format("NativeAd:{}:{}", event.step, event.subject));
}

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       std::string_view eventLog) {
    const std::string eventId = FunnelEventId(category, action, eventLog);
    Log::Info("[Quillfen.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] {}", eventId);
    Kit().NewDesignEvent(eventId);
}

void DesignEventHandler_GameAnalytics::SendEvent(std::initializer_list<std::string_view> parts,
                                                 std::optional<float> eventValue) {
    // {"Shop", "Open"} becomes "Shop:Open". The parts are not checked, so a colon inside one would
    // read as a further level.
    Kit().NewDesignEvent(fmt::format("{}", fmt::join(parts, ":")), eventValue);
}

void ResourceEventHandler_GameAnalytics::Source(std::string_view currency, int amount, std::string_view placement,
                                                std::string_view itemId) {
    Kit().NewResourceEvent(GameEvents::Flow::Source, currency, amount, placement, itemId);
}

void ResourceEventHandler_GameAnalytics::Sink(std::string_view currency, int amount, std::string_view placement,
                                              std::string_view itemId) {
    Kit().NewResourceEvent(GameEvents::Flow::Sink, currency, amount, placement, itemId);
}

void PaymentEventHandler_GameAnalytics::Send(const PaymentInfo& payment) {
    DebugLogger::Log("PaymentEventHandler_GameAnalytics", "Send", payment.Describe());
    // The amount is handed over in hundredths, as PaymentInfo holds it.
    Kit().NewBusinessEvent(payment.currency, payment.amount, payment.itemType, payment.itemId, payment.cartType);
}

void StageEventHandler_GameAnalytics::StartStage(const StageRef& stage) {
    SendProgression(GameEvents::Progression::Start, stage);
}

void StageEventHandler_GameAnalytics::CompleteStage(const StageRef& stage, int score) {
    SendProgression(GameEvents::Progression::Complete, stage, score);
}

void StageEventHandler_GameAnalytics::FailStage(const StageRef& stage) {
    SendProgression(GameEvents::Progression::Fail, stage);
}

void StageEventHandler_Funnel::StartStage(const StageRef& stage) {
    // Starts are reported under the plain words, whatever the types are.
    StageRef plain = stage;
    plain.worldType = plain.stageType = std::nullopt;
    // A stage without a world counts as being in world 1, so both StartStage(1) and StartStage({1,
    // 1}) are reported as FirstOpen. StartStage({2, 1}) is not, and gives "World002_Level001".
    const bool isVeryFirst = stage.worldId.value_or(1) == 1 && stage.stageId == 1;
    SendStageFunnel(stage, EFunnelAction::Start,
                    isVeryFirst ? Enum::ToString(EFunnelEventKey::FirstOpen) : FunnelLog(plain));
}

void StageEventHandler_Funnel::CompleteStage(const StageRef& stage, int /*score*/) {
    // The stage's own types are kept here, unlike at the start: StageRef("dungeon", 3) starts as
    // "Level003" and ends as "dungeon003". The very first stage likewise ends under its usual
    // text, not as FirstOpen.
    SendStageFunnel(stage, EFunnelAction::End, FunnelLog(stage));
}

}  // namespace Quillfen::Core::AnalyticsV2
