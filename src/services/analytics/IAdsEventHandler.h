#pragma once

#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

namespace Quillfen::Core::AnalyticsV2 {

BOOST_DEFINE_ENUM_CLASS(EErrorFromType, Unknown, MaxSdk, Admob, LevelPlay)

struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;
    std::string ErrorStr;
};

struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    double Revenue = 0.0;  ///< US dollars.
};

/// The steps in the life of an ad.
BOOST_DEFINE_ENUM_CLASS(AdStep, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete,
                        FailedToComplete, Click, RevenuePaid)

struct AdEvent {
    /// Its arguments, for the log.
    std::string Describe() const;

    AdStep step;
    std::string_view subject;                  ///< The ad unit for a click or revenue, otherwise the placement.
    const ErrorInfo* error = nullptr;          ///< Set for the four failures.
    const RevenuePaidInfo* revenue = nullptr;  ///< Set for revenue.
};

/// Hears what happens to the ads of one format. Callers name the step; a handler takes them all in `Handle`.
class IAdsEventHandler {
public:
    virtual ~IAdsEventHandler() = default;

    virtual void Handle(const AdEvent& event) = 0;

    void Load(std::string_view placement) { Handle({AdStep::Load, placement}); }
    void Loaded(std::string_view placement) { Handle({AdStep::Loaded, placement}); }
    void Prompt(std::string_view placement) { Handle({AdStep::Prompt, placement}); }
    void Start(std::string_view placement) { Handle({AdStep::Start, placement}); }
    void Show(std::string_view placement) { Handle({AdStep::Show, placement}); }
    void Complete(std::string_view placement) { Handle({AdStep::Complete, placement}); }

    // `FailedToShow(placement, {EErrorFromType::MaxSdk, code})`, or `{}` when the cause is unknown.
    void FailedToLoad(std::string_view placement, const ErrorInfo& info) {
        Handle({AdStep::FailedToLoad, placement, &info});
    }
    void FailedToStart(std::string_view placement, const ErrorInfo& info) {
        Handle({AdStep::FailedToStart, placement, &info});
    }
    void FailedToShow(std::string_view placement, const ErrorInfo& info) {
        Handle({AdStep::FailedToShow, placement, &info});
    }
    void FailedToComplete(std::string_view placement, const ErrorInfo& info) {
        Handle({AdStep::FailedToComplete, placement, &info});
    }

    void Click(std::string_view adUnitId) { Handle({AdStep::Click, adUnitId}); }
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) {
        Handle({AdStep::RevenuePaid, adUnitId, nullptr, &info});
    }
};

}  // namespace Quillfen::Core::AnalyticsV2
