#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "services/analytics/CustomEventParam.h"
#include "services/analytics/IAdsEventHandler.h"

// What each family of events can say. A service has one handler for every family that it hears.
namespace Quillfen::Core::AnalyticsV2 {

/// Names a stage in one of six ways: `StartStage(3)`, `StartStage({2, 1})`, `StartStage({"dungeon", 3})`.
struct StageRef {
    StageRef(int stage) : stageId(stage) {}
    StageRef(int world, int stage) : worldId(world), stageId(stage) {}
    StageRef(int world, int stage, std::string_view state) : worldId(world), stageId(stage), stateName(state) {}
    StageRef(std::string_view kind, int stage) : stageType(kind), stageId(stage) {}
    StageRef(std::string_view worldKind, int world, std::string_view kind, int stage,
             std::optional<std::string_view> state = {})
        : worldType(worldKind), worldId(world), stageType(kind), stageId(stage), stateName(state) {}

    /// Its type, or else the prefix of the settings, then "_" and its number with at least that many digits.
    /// The world's is empty when there is none.
    std::string WorldName(int digits = 1) const;
    std::string StageName(int digits = 1) const;
    /// For the log.
    std::string Describe() const;

    std::optional<std::string_view> worldType;
    std::optional<int> worldId;
    std::optional<std::string_view> stageType;
    int stageId;
    std::optional<std::string_view> stateName;
};

class IStageEventHandler {
public:
    virtual ~IStageEventHandler() = default;

    virtual void StartStage(const StageRef& stage) = 0;
    virtual void CompleteStage(const StageRef& stage, int score) = 0;
    virtual void FailStage(const StageRef& stage) = 0;
};

/// Currency that the player gains (a source) or spends (a sink).
class IResourceEventHandler {
public:
    virtual ~IResourceEventHandler() = default;

    virtual void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) = 0;
    virtual void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) = 0;
};

// Their names are written into event ids.
BOOST_DEFINE_ENUM_CLASS(EFunnelCategory, Tutorial, Normal)
BOOST_DEFINE_ENUM_CLASS(EFunnelAction, Start, End, Open)
BOOST_DEFINE_ENUM_CLASS(EFunnelEventKey, FirstOpen, World, Level)

class IFunnelEventHandler {
public:
    virtual ~IFunnelEventHandler() = default;

    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) = 0;
};

class ICustomEventHandler {
public:
    using Texts = std::vector<CustomEventStringParam>;
    using Integers = std::vector<CustomEventLongParam>;
    using Reals = std::vector<CustomEventDoubleParam>;

    virtual ~ICustomEventHandler() = default;

    virtual void SendCustomEvent(std::string_view eventName, const Texts& stringParams, const Integers& longParams,
                                 const Reals& doubleParams) = 0;
};

struct PaymentInfo {
    /// For the log.
    std::string Describe() const;

    std::string_view productName;
    std::string_view currency;
    int amount;  ///< Hundredths of the currency.
    std::string_view itemType;
    std::string_view itemId;
    std::string_view cartType;
};

class IPaymentEventHandler {
public:
    virtual ~IPaymentEventHandler() = default;

    virtual void Send(const PaymentInfo& payment) = 0;
};

class IDesignEventHandler {
public:
    virtual ~IDesignEventHandler() = default;

    /// Up to three categories, the widest first, and then the event's name: `SendEvent({"Shop", "Open"}, 2.5f)`.
    virtual void SendEvent(std::initializer_list<std::string_view> parts, std::optional<float> eventValue = {}) = 0;
};

class IMobileNotificationEventHandler {
public:
    virtual ~IMobileNotificationEventHandler() = default;

    virtual void Send(std::string_view action, std::string_view placement) = 0;
};

namespace DebugLogger {
/// Only in developer builds and in those that keep their debug log.
void Log(std::string_view className, std::string_view funcName, std::string_view log);
}  // namespace DebugLogger

}  // namespace Quillfen::Core::AnalyticsV2
