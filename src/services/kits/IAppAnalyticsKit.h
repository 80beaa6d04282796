#pragma once

#include <functional>
#include <string_view>

#include "services/kits/EventParameter.h"

namespace Quillfen::Core {

/// The app analytics service: named events with ordered parameters.
class IAppAnalyticsKit {
public:
    static constexpr std::string_view Available = "Available";
    /// The name under which the service counts ad revenue.
    static constexpr std::string_view AdImpressionEvent = "ad_impression";

    virtual ~IAppAnalyticsKit() = default;

    /// Answers on any thread, with `Available` or with what is wrong.
    virtual void CheckDependencies(std::function<void(std::string_view status)> onChecked) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// Keeps recent error lines to go with a crash report.
class ICrashReporterKit {
public:
    virtual ~ICrashReporterKit() = default;

    /// Any thread may call.
    virtual void Log(std::string_view text) = 0;
};

}  // namespace Quillfen::Core
