/*
 * Leaves a trace where a service would otherwise run: a begin, a message and an end in the log for
 * purchases, a `prompt_ratings` event for reviews.
 */
#include "app/ServiceStubs.h"

#include "foundation/text/LogClassPrinter.h"
#include "services/analytics/AnalyticsSender.h"

namespace Quillfen::Core {

void PaymentManager::Initialize() {
    static LogClassPrinter printer("PaymentManager", "#ffd700");
    const FuncLogPrinter& log = printer.GetFuncPrinter("Initialize");
    log.Begin();
    log.Log("The store's in-app purchase service is not used.");
    log.End();
}

void InappReview::Show() {
    AnalyticsSender::CustomEvent().Send("prompt_ratings");
}

}  // namespace Quillfen::Core
