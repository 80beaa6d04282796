/*
 * Turns ad events, stages and payments into text, and holds the gate that debug lines pass. The
 * world and stage names built here also go into the events that the services receive, so a change
 * to their format changes the reported data as well as the log.
 */
#include "services/analytics/EventHandlers.h"

#include "app/BuildSetting.h"
#include "foundation/Quillfen.h"
#include "services/analytics/AnalyticsSender.h"

namespace Quillfen::Core::AnalyticsV2 {

std::string AdEvent::Describe() const {
    std::string text =
        fmt::format("{}: {}", step == AdStep::Click || revenue != nullptr ? "adUnitId" : "placement", subject);
    if (error != nullptr) {
        text += fmt::format(",  errorFrom: {},  errorCode: {},  errorStr: {}", error->ErrorFromType, error->ErrorCode,
                            error->ErrorStr);
    }
    if (revenue != nullptr) {
        text += fmt::format(",  network: {},  revenue: {}", revenue->NetworkName, revenue->Revenue);
    }
    return text;
}

std::string StageRef::WorldName(int digits) const {
    const std::string& prefix = AnalyticsSender::Settings().StageSettings().Prefix_World();
    // The width is a minimum: with 3 digits, type "dungeon" and number 7 give "dungeon_007", while
    // 1000 stays "dungeon_1000".
    return worldId ? fmt::format("{}_{:0{}}", worldType.value_or(prefix), *worldId, digits) : std::string();
}

std::string StageRef::StageName(int digits) const {
    const std::string& prefix = AnalyticsSender::Settings().StageSettings().Prefix_Stage();
    return fmt::format("{}_{:0{}}", stageType.value_or(prefix), stageId, digits);
}

std::string StageRef::Describe() const {
    return fmt::format("world: {},  stage: {},  state: {}", WorldName(), StageName(), stateName.value_or(""));
}

std::string PaymentInfo::Describe() const {
    // The amount is printed as it is held, so 4.99 appears as 499.
    return fmt::format("productName: {},  currency: {},  amount: {},  itemType: {},  itemId: {},  cartType: {}",
                       productName, currency, amount, itemType, itemId, cartType);
}

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
    if (BuildSetting::IS_DEV() || BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        Engine::Log::Info("[Quillfen.AnalyticsV2.{}.{}] {}", className, funcName, log);
    }
}

}  // namespace Quillfen::Core::AnalyticsV2
