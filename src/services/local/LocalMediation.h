#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Quillfen.h"
#include "services/kits/IMediationKit.h"

namespace Quillfen::Core {

class PlaceholderAd;

/// Stands in for the ad mediation, with one ad unit for each format. A unit loads, is ready, and is used up by a show,
/// which opens a `PlaceholderAd` and pauses the app behind it as a phone would. Notifications come in a later frame.
class LocalMediation final : public IMediationKit {
public:
    /// How the ads of a format behave from now on. The defaults are those of a good day without earnings.
    struct Script {
        enum class Outcome { Succeeds, Fails, NeverAnswers };

        Outcome load = Outcome::Succeeds;
        Outcome display = Outcome::Succeeds;
        bool rewardsAfterClosing = false;
        bool isClicked = false;
        std::optional<double> revenue;
    };

    // The codes of scripted failures.
    static constexpr int NoFillCode = 509;
    static constexpr int DisplayFailedCode = 508;

    /// The templates of the banner and the rectangle: a canvas whose first child is the ad.
    static constexpr std::string_view BannerPath = "LocalAds/Banner";
    static constexpr std::string_view MrecPath = "LocalAds/Mrec";

    Script& ScriptOf(Mediation::Format format) { return UnitOf(format).script; }

    void Initialize(std::string_view sdkKey, Callback<> onInitialized) override;
    void SetVerboseLogging(bool verbose) override;
    void SetConsent(const Mediation::Consent& consent) override;
    void ShowDebugger() override;

    Mediation::Notifications& NotificationsOf(Mediation::Format format) override {
        return UnitOf(format).notifications;
    }
    void Load(Mediation::Format format, std::string_view adUnitId) override;
    bool IsReady(Mediation::Format format, std::string_view adUnitId) const override;
    void Show(Mediation::Format format, std::string_view adUnitId, std::string_view placement) override;

    void CreateView(Mediation::Format format, std::string_view adUnitId, Mediation::Position position) override;
    void SetViewBackground(Mediation::Format format, std::string_view adUnitId, Color color) override;
    void SetViewShown(Mediation::Format format, std::string_view adUnitId, bool shown) override;
    void DestroyView(Mediation::Format format, std::string_view adUnitId) override;

private:
    struct Unit {
        enum class State { Empty, Loading, Ready };

        std::string id;
        State state = State::Empty;
        Script script;
        Mediation::Notifications notifications;
        Ref<Node> view;
    };

    class Courier;

    Unit& UnitOf(Mediation::Format format) { return _units[Enum::ToInt(format)]; }
    void StartLoading(Unit& unit);
    void OpenPanel(Mediation::Format format);
    void NotifyImpression(Unit& unit, std::string_view placement);
    void Later(Callback<> notification);

    std::array<Unit, Enum::Members<Mediation::Format>.size()> _units;
    Ref<Courier> _courier;
    Ref<PlaceholderAd> _panel;
};

}  // namespace Quillfen::Core
