/*
 * Gives game code plain functions that fill in the fixed parts of an event and pass the rest to
 * the matching family of `AnalyticsSender`. Nothing is kept between calls, and no set-up is
 * needed, as the family accessors run `Init()` themselves.
 */
#include "services/analytics/AnalyticsHelper.h"

#include "services/analytics/AnalyticsSender.h"

namespace Quillfen::Core::AnalyticsV2::AnalyticsHelper {

void SendFunnel_Open(std::string_view eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Open, eventLog);
}

void SendFunnel_Start(std::string_view eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::Start, eventLog);
}

void SendFunnel_End(std::string_view eventLog) {
    AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, EFunnelAction::End, eventLog);
}

void SendStage_Start(int stage) {
    // The bare number is converted implicitly to a `StageRef`.
    AnalyticsSender::StageEvent().StartStage(stage);
}

void SendStage_Fail(int stage) {
    AnalyticsSender::StageEvent().FailStage(stage);
}

void SendStage_Complete(int stage, int score) {
    AnalyticsSender::StageEvent().CompleteStage(stage, score);
}

void SendOpendZone(int zoneNumber) {
    // Zones share the numbers of the stages: opening zone 3 gives the same event as starting stage
    // 3.
    SendStage_Start(zoneNumber);
}

void SendADExtensionRVEvent(int playerLevel, std::string_view placement) {
    CustomEventStringParamGroup texts;
    texts.Add("placement", std::string(placement));
    CustomEventLongParamGroup integers;
    integers.Add("playerlevel", playerLevel);
    // `ToList()` returns references into the two groups, so both must live until `Send()` returns.
    // The reals are left to their empty default.
    AnalyticsSender::CustomEvent().Send("ad_ex_rv", texts.ToList(), integers.ToList());
}

}  // namespace Quillfen::Core::AnalyticsV2::AnalyticsHelper
