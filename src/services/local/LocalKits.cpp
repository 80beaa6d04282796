/*
 * Implements the kits without any outside service: a call becomes a line in the journal under the
 * name of its service. Callbacks are answered at once, inside the call, or not at all. State is
 * kept in just two places here, the timers of game analytics and the flag of the social kit.
 * `MakeLocalKits` bundles one object of each kind, and the mediation comes from `LocalMediation`.
 */
#include "services/local/LocalKits.h"

#include <map>

#include "foundation/Quillfen.h"
#include "services/local/CallJournal.h"
#include "services/local/LocalMediation.h"

namespace Quillfen::Core {
namespace {

class LocalAppAnalytics final : public IAppAnalyticsKit {
    void CheckDependencies(std::function<void(std::string_view)> onChecked) override {
        CallJournal::Record("app-analytics", "CheckDependencies");
        // Answers before returning, on the caller's own thread, so the caller must be ready for it
        // when it asks.
        onChecked(Available);
    }

    void LogEvent(std::string_view name, const EventParameters& parameters) override {
        CallJournal::Record("app-analytics", name, parameters);
    }
};

class LocalCrashReporter final : public ICrashReporterKit {
    void Log(std::string_view text) override { CallJournal::Record("crash-reporter", "Log", {{"text", text}}); }
};

// Optional values are written only when present, which tells an absent score from a score of 0.
// The timers really run, because `StopTimer` has to return a duration.
class LocalGameAnalytics final : public IGameAnalyticsKit {
    // `seconds` holds the finished stretches and `runningSince` the start of the current one,
    // empty while paused. Started at 10 s, paused at 14, resumed at 20 and stopped at 21.5, it
    // holds 4 + 1.5 = 5.5 seconds, which `StopTimer` returns as 5500.
    struct Timer {
        double seconds = 0.0;
        std::optional<double> runningSince;

        void SetPaused(bool paused) {
            const double now = Time::RealNow();
            // A paused timer has no start, so `now - now` adds nothing and a second pause changes
            // nothing. Resuming a running timer banks the stretch so far and begins a new one at
            // `now`, so no time is lost or counted twice.
            seconds += now - runningSince.value_or(now);
            runningSince = paused ? std::nullopt : std::optional(now);
        }
    };

    static void Record(std::string_view call, const EventParameters& parameters = {}) {
        CallJournal::Record("game-analytics", call, parameters);
    }

    void SetBuild(std::string_view build) override { Record("SetBuild", {{"build", build}}); }
    void Initialize() override { Record("Initialize"); }
    void SubscribeToImpressions() override { Record("SubscribeToImpressions"); }
    void SetCustomDimension01(std::string_view value) override { Record("SetCustomDimension01", {{"value", value}}); }

    void NewAdEvent(const GameEvents::Ad& event) override {
        EventParameters parameters{{"action", Enum::Name(event.action)},
                                   {"type", Enum::Name(event.type)},
                                   {"sdk", event.sdkName},
                                   {"placement", event.placement}};
        if (event.error) {
            parameters.emplace_back("error", Enum::Name(*event.error));
        }
        if (event.milliseconds) {
            parameters.emplace_back("duration", *event.milliseconds);
        }
        Record("Ad", parameters);
    }

    void NewDesignEvent(std::string_view eventId, std::optional<float> value) override {
        EventParameters parameters{{"id", eventId}};
        if (value) {
            // The float is widened to a double, so 0.1 is stored as about 0.100000001.
            parameters.emplace_back("value", *value);
        }
        Record("Design", parameters);
    }

    void NewProgressionEvent(GameEvents::Progression status, std::span<const std::string> parts,
                             std::optional<int> score) override {
        // The parts "World1" and "Stage3" become "World1:Stage3".
        EventParameters parameters{{"status", Enum::Name(status)}, {"parts", fmt::format("{}", fmt::join(parts, ":"))}};
        if (score) {
            parameters.emplace_back("score", *score);
        }
        Record("Progression", parameters);
    }

    void NewResourceEvent(GameEvents::Flow flow, std::string_view currency, int amount, std::string_view itemType,
                          std::string_view itemId) override {
        Record("Resource", {{"flow", Enum::Name(flow)},
                            {"currency", currency},
                            {"amount", amount},
                            {"itemType", itemType},
                            {"itemId", itemId}});
    }

    void NewBusinessEvent(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId,
                          std::string_view cartType) override {
        Record("Business", {{"currency", currency},
                            {"amount", amount},
                            {"itemType", itemType},
                            {"itemId", itemId},
                            {"cartType", cartType}});
    }

    void StartTimer(std::string_view name) override {
        Record("StartTimer", {{"name", name}});
        // Starting a name again replaces its timer, and the time it had gathered is gone.
        _timers.insert_or_assign(std::string(name), Timer{.runningSince = Time::RealNow()});
    }

    void SetTimerPaused(std::string_view name, bool paused) override {
        Record(paused ? "PauseTimer" : "ResumeTimer", {{"name", name}});
        if (const auto timer = _timers.find(name); timer != _timers.end()) {
            timer->second.SetPaused(paused);
        }
    }

    std::int64_t StopTimer(std::string_view name) override {
        Record("StopTimer", {{"name", name}});
        // Taking the timer out of the map ends it: a second stop of the same name finds nothing
        // and returns 0.
        const auto timer = _timers.extract(std::string(name));
        if (!timer) {
            return 0;
        }
        // Pausing adds the stretch still running, if there is one. Fractions of a millisecond are
        // then cut off, so 1.2345 s gives 1234.
        timer.mapped().SetPaused(true);
        return Math::Truncate<std::int64_t>(timer.mapped().seconds * 1000.0);
    }

    std::map<std::string, Timer, std::less<>> _timers;
};

class LocalAttribution final : public IAttributionKit {
    static void Record(std::string_view call, const EventParameters& parameters = {}) {
        CallJournal::Record("attribution", call, parameters);
    }

    // The token and the secret reach the journal only as flags of whether they were given.
    // `onAttributionChanged` is never called, as it goes away with `configuration`. Any level but
    // Info is written as "error".
    void Start(Configuration configuration) override {
        Record("Start", {{"hasAppToken", !configuration.appToken.empty()},
                         {"hasAppSecret", configuration.appSecret.has_value()},
                         {"environment", configuration.isSandbox ? "sandbox" : "production"},
                         {"logLevel", configuration.logLevel == Log::Level::Info ? "info" : "error"},
                         {"sendsInBackground", configuration.sendsInBackground}});
    }

    // Never answers, as the interface allows for a device without an id, so callers must not wait
    // for it.
    void RequestAdvertisingId(std::function<void(std::string_view)> /*onId*/) override {
        Record("RequestAdvertisingId");
    }
    std::string VendorId() const override { return {}; }

    void TrackEvent(std::string_view token, std::optional<Revenue> revenue) override {
        EventParameters parameters{{"token", token}};
        if (revenue) {
            parameters.insert(parameters.end(), {{"revenue", revenue->amount}, {"currency", revenue->currency}});
        }
        Record("TrackEvent", parameters);
    }

    void TrackAdRevenue(const AdRevenue& record) override {
        Record("TrackAdRevenue", {{"source", record.source},
                                  {"revenue", record.revenue.amount},
                                  {"currency", record.revenue.currency},
                                  {"network", record.network},
                                  {"unit", record.unit},
                                  {"placement", record.placement}});
    }
};

class LocalSocial final : public ISocialKit {
    bool IsInitialized() const override { return _isInitialized; }

    void Init(std::function<void()> onInitialized) override {
        CallJournal::Record("social", "Init");
        // Set before the callback runs, so that a callback which asks `IsInitialized` hears yes.
        _isInitialized = true;
        onInitialized();
    }

    void ActivateApp() override { CallJournal::Record("social", "ActivateApp"); }

    void SetAdvertiserTrackingEnabled(bool enabled) override {
        CallJournal::Record("social", "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
    }

    bool _isInitialized = false;
};

class LocalHeaderBidding final : public IHeaderBiddingKit {
    void SetStorePage(std::string_view address) override {
        CallJournal::Record("header-bidding", "SetStorePage", {{"address", address}});
    }
};

}  // namespace

// Every call makes fresh kits with their own timers and flags, so sharing them is up to the
// caller, as in `Kits::Current`. The designated names must follow the order of the members in
// `Kits`.
Kits MakeLocalKits() {
    return {.appAnalytics = std::make_shared<LocalAppAnalytics>(),
            .crashReporter = std::make_shared<LocalCrashReporter>(),
            .gameAnalytics = std::make_shared<LocalGameAnalytics>(),
            .attribution = std::make_shared<LocalAttribution>(),
            .social = std::make_shared<LocalSocial>(),
            .mediation = std::make_shared<LocalMediation>(),
            .headerBidding = std::make_shared<LocalHeaderBidding>()};
}

}  // namespace Quillfen::Core
