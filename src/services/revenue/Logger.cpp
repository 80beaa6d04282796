/*
 * Wraps a revenue record in a JSON envelope and posts it from a worker thread. The typed `Log`
 * overloads build the envelope and pass it to the one that takes text, which starts `Deliver`; the
 * caller never learns how the delivery went.
 */
#include "services/revenue/Logger.h"

#include "app/BuildSetting.h"
#include "app/RecordJson.h"
#include "engine/core/Http.h"
#include "engine/core/Workers.h"
#include "foundation/Quillfen.h"

namespace Quillfen::Core::AnalyticsV2 {
namespace {

constexpr int MaxTries = 3;
constexpr double RetrySeconds = 1.0;
constexpr int AcceptedCode = 200;

// An ad record becomes {"t_id":"iaa","data":{...}}. The table name goes in unescaped, so it must
// hold nothing that JSON would escape.
std::string Envelope(std::string_view table, const auto& record) {
    return fmt::format(R"({{"t_id":"{}","data":{}}})", table, RecordJson::Write(record));
}

// The verdict is the code inside the body, so an answer that is not the expected JSON counts as a
// failed try.
bool IsAccepted(const Http::Response& answer) {
    try {
        return answer && RecordJson::Read<LogRespose>(answer.body).code == AcceptedCode;
    } catch (const std::exception&) {
        return false;
    }
}

void Deliver(const Http::Request& request, const std::stop_token& stop) {
    // The first and second failures are followed by a wait; the third returns at once, as does a
    // wait that is cut short by the stop token.
    for (int tries = 1; !IsAccepted(Http::Perform(request, stop)); ++tries) {
        if (tries == MaxTries || !Workers::Sleep(stop, RetrySeconds)) {
            return;
        }
    }
}

}  // namespace

Logger::Logger() {
    if (const std::string& address = BuildSetting::singleton()._revenueAddress; !address.empty()) {
        _url = address + "/revenue_records";
    }
}

void Logger::Log(const IaaData& record) const {
    Log(Envelope("iaa", record));
}

void Logger::Log(const IapData& record) const {
    Log(Envelope("iap", record));
}

void Logger::Log(std::string json) const {
    if (BuildSetting::IS_DEV()) {
        Engine::Log::Info("[Quillfen.Analytics.Server.Logger] - {}", json);
    }
    if (!_url.empty()) {
        Workers::Start(std::bind_front(Deliver, Http::Request{.method = Http::Method::Post,
                                                              .url = _url,
                                                              .contentType = "application/json; charset=utf-8",
                                                              .body = std::move(json)}));
    }
}

}  // namespace Quillfen::Core::AnalyticsV2
