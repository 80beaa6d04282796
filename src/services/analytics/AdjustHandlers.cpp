/*
 * Turns ad, stage and payment events into calls on the attribution kit. An ad event with revenue
 * is forwarded as revenue; without it, a shown ad other than a banner raises the counts kept in
 * `User`, and the new counts are looked up as milestones. Stage starts and completions are looked
 * up by stage id, and a milestone without a token sends nothing. Payments need no lookup and go
 * out with their price.
 */
#include "services/analytics/AdjustHandlers.h"

#include "app/User.h"
#include "engine/core/Strings.h"
#include "foundation/Quillfen.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/kits/Kits.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

constexpr std::string_view RevenueSource = "applovin_max_sdk";

// Dereferenced without a check, so an attribution kit has to be in place before the first event.
IAttributionKit& Kit() {
    return *Kits::Current().attribution;
}

/// Empty when that is no milestone.
std::string TokenOf(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value) {
    // A missing token and a blank one both come out as an empty string, so callers need only test
    // `empty()`.
    return AdjustEventSettings::Instance().TryGetSpecificEventToken(valueStyle, actionStyle, value).value_or("");
}

void SendStageMilestone(std::string_view operation, ESpecificActionStyle action, const StageRef& stage) {
    const auto& settings = AnalyticsSender::Settings().StageSettings();
    // A type that is not given counts as a match, so a stage known by its number alone passes.
    // With the default settings a `worldType` of "world" passes and any other is left out.
    const bool isOtherType = (stage.worldType && *stage.worldType != settings.AdjustKey_World()) ||
                             (stage.stageType && *stage.stageType != settings.AdjustKey_Stage());
    const std::string token = TokenOf(ESpecificValueStyle::Level, action, stage.stageId);
    if (!isOtherType && !token.empty()) {
        DebugLogger::Log("StageEventHandler_Adjust", operation,
                         fmt::format("valueStyle: Level,  stageId: {}", stage.stageId));
        Kit().TrackEvent(token);
    }
}

}  // namespace

void AdsEventHandler_Adjust::Handle(const AdEvent& event) {
    DebugLogger::Log(_className, Enum::Name(event.step), event.Describe());
    // Revenue is tested first, so an event that carries it is not counted as an impression,
    // whatever its step.
    if (const RevenuePaidInfo* info = event.revenue) {
        Kit().TrackAdRevenue(
            {RevenueSource, {info->Revenue, "USD"}, info->NetworkName, info->AdUnitId, info->Placement});
    } else if (event.step == AdStep::Show && _impressions != ESpecificValueStyle::AdImpression_Banner) {
        CountImpression();
    }
}

void AdsEventHandler_Adjust::CountImpression() const {
    const bool isRewarded = _impressions == ESpecificValueStyle::AdImpression_RewardedVideo;
    // With 4 rewarded shows and 9 in all, the next rewarded show stores 5 and 10, then tries
    // milestone 10 for all ads and milestone 5 for rewarded ones. Whatever is not rewarded goes to
    // the other counter, so a new format would share that one.
    const int ofThisFormat = (isRewarded ? User::RvImpressionCount() : User::IsImpressionCount()) + 1;
    (isRewarded ? User::SetRvImpressionCount : User::SetIsImpressionCount)(ofThisFormat);
    User::SetAdImpressionCount(User::AdImpressionCount() + 1);
    User::Save();
    TrySendImpressionEvent(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
    TrySendImpressionEvent(_impressions, ofThisFormat);
}

void AdsEventHandler_Adjust::TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value) const {
    if (const std::string token = TokenOf(valueStyle, ESpecificActionStyle::Allways, value); !token.empty()) {
        DebugLogger::Log(_className, "TrySendImpressionEvent",
                         fmt::format("valueStyle: {},  value: {}", valueStyle, value));
        Kit().TrackEvent(token);
    }
}

void StageEventHandler_Adjust::StartStage(const StageRef& stage) {
    SendStageMilestone("StartStage", ESpecificActionStyle::Start, stage);
}

void StageEventHandler_Adjust::CompleteStage(const StageRef& stage, int /*score*/) {
    SendStageMilestone("CompleteStage", ESpecificActionStyle::End, stage);
}

void PaymentEventHandler_Adjust::Send(const PaymentInfo& payment) {
    // The amount is in hundredths: 499 gives a price of 4.99 and a remainder of 99, and passes.
    // 500 leaves 0 and is logged and dropped, as is a negative amount, whose remainder is never
    // positive in C++. The price is worked out before the check because the error message prints
    // it.
    const float price = static_cast<float>(payment.amount) * 0.01f;
    const int cents = payment.amount % 100;
    if (cents != 33 && cents != 66 && cents != 99) {
        Log::Error("[PaymentEventHandler_Adjust] found invalid price. {},  itemType: {},  itemId: {}",
                   Strings::General(price), payment.itemType, payment.itemId);
        return;
    }
    DebugLogger::Log("PaymentEventHandler_Adjust", "Send", payment.Describe());
    Kit().TrackEvent(payment.productName, IAttributionKit::Revenue{price, payment.currency});
}

}  // namespace Quillfen::Core::AnalyticsV2
