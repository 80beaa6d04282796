#pragma once

#include <string_view>

/// All the analytics that game code sends.
namespace Quillfen::Core::AnalyticsV2::AnalyticsHelper {

// Steps of the tutorial funnel.
void SendFunnel_Open(std::string_view eventLog);
void SendFunnel_Start(std::string_view eventLog);
void SendFunnel_End(std::string_view eventLog);

void SendStage_Start(int stage);
void SendStage_Fail(int stage);
void SendStage_Complete(int stage, int score);
/// Reported as the start of a stage.
void SendOpendZone(int zoneNumber);

/// The player accepted a rewarded offer.
void SendADExtensionRVEvent(int playerLevel, std::string_view placement);

}  // namespace Quillfen::Core::AnalyticsV2::AnalyticsHelper
