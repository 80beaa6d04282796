/*
 * Writes analytics events to the info log instead of sending them to a service. Each handler turns
 * its arguments into one line of text and gives it to `Print()`, which puts the family and the
 * operation in front, so the lines of all families look alike. Events are neither filtered nor
 * counted here.
 */
#include "services/analytics/DummyHandlers.h"

#include "foundation/Quillfen.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

// `arguments` is passed as a value and not as part of the format string, so braces inside an
// event's text are printed as they are. A failed stage gives a line that begins with
// [AnalyticsV2.Stage.FailStage].
void Print(std::string_view family, std::string_view operation, std::string_view arguments) {
    Log::Info("<color=#88ff55>[AnalyticsV2.{}.{}]</color> {}", family, operation, arguments);
}

// Each pair brings its separator in front, so the result can directly follow other text and an
// empty list adds nothing, not even a stray comma.
std::string Describe(const auto& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        text += fmt::format(",  {}: {}", name, value);
    }
    return text;
}

// Told apart from the template by its four arguments. `Source` and `Sink` share it, so their lines
// differ only in the operation.
std::string Describe(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) {
    return fmt::format("currency: {},  amount: {},  placement: {},  itemId: {}", currency, amount, placement, itemId);
}

}  // namespace

void AdsEventHandler_Dummy::Handle(const AdEvent& event) {
    // The step's name serves as the operation, so this one method covers all the steps of an ad.
    Print(_family, Enum::Name(event.step), event.Describe());
}

void StageEventHandler_Dummy::StartStage(const StageRef& stage) {
    Print("Stage", "StartStage", stage.Describe());
}

void StageEventHandler_Dummy::CompleteStage(const StageRef& stage, int score) {
    // The score is a separate argument and not part of the stage, so it has to be added to the
    // description here.
    Print("Stage", "CompleteStage", fmt::format("{},  score: {}", stage.Describe(), score));
}

void StageEventHandler_Dummy::FailStage(const StageRef& stage) {
    Print("Stage", "FailStage", stage.Describe());
}

void CustomEventHandler_Dummy::SendCustomEvent(std::string_view eventName, const Texts& stringParams,
                                               const Integers& longParams, const Reals& doubleParams) {
    // The lists follow the name without separators in the format, as `Describe()` supplies them.
    // The event shop_opened with the text tab = chests and the integer level = 7 gives "eventName:
    // shop_opened,  tab: chests,  level: 7".
    Print("Custom", "SendCustomEvent",
          fmt::format("eventName: {}{}{}{}", eventName, Describe(stringParams), Describe(longParams),
                      Describe(doubleParams)));
}

void DesignEventHandler_Dummy::SendEvent(std::initializer_list<std::string_view> parts,
                                         std::optional<float> eventValue) {
    // The parts are joined by colons: "shop" and "open" become "shop:open". The value is printed
    // only if there is one, so a value of 0 can be told from none.
    Print("Design", "SendEvent",
          fmt::format("eventId: {}{}", fmt::join(parts, ":"),
                      eventValue ? fmt::format(",  eventValue: {}", *eventValue) : ""));
}

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                               std::string_view eventLog) {
    Print("Funnel", "SendFunnelEvent",
          fmt::format("category: {},  action: {},  eventLog: {}", category, action, eventLog));
}

void PaymentEventHandler_Dummy::Send(const PaymentInfo& payment) {
    // Logged whatever the price: an amount of 500, which `PaymentEventHandler_Adjust` refuses,
    // still appears here.
    Print("Payment", "Send", payment.Describe());
}

void ResourceEventHandler_Dummy::Source(std::string_view currency, int amount, std::string_view placement,
                                        std::string_view itemId) {
    Print("Resource", "Source", Describe(currency, amount, placement, itemId));
}

void ResourceEventHandler_Dummy::Sink(std::string_view currency, int amount, std::string_view placement,
                                      std::string_view itemId) {
    Print("Resource", "Sink", Describe(currency, amount, placement, itemId));
}

void MobileNotificationEventHandler_Dummy::Send(std::string_view action, std::string_view placement) {
    // Both labels are printed even for empty texts, so a missing placement shows up as a blank
    // after its label.
    Print("MobileNotification", "Send", fmt::format("action: {},  placement: {}", action, placement));
}

}  // namespace Quillfen::Core::AnalyticsV2
