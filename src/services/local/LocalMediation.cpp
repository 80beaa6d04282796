/*
 * Plays the part of an ad mediation with one unit per format. A unit goes from Empty to Loading to
 * Ready; showing a full-screen ad or destroying a view empties it again. Its script decides
 * whether loads and displays succeed, fail or stay unanswered. The methods notify nobody directly
 * but post to the `Courier`, which delivers in order in a later round. What is posted refers to
 * the units, so this object must outlive it.
 */
#include "services/local/LocalMediation.h"

#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"
#include "services/local/CallJournal.h"
#include "services/local/PlaceholderAd.h"

namespace Quillfen::Core {
namespace {

using Mediation::Format;
using Outcome = LocalMediation::Script::Outcome;

void Record(std::string_view call, const EventParameters& parameters = {}) {
    CallJournal::Record("mediation", call, parameters);
}

void Record(std::string_view call, Format format, std::string_view adUnitId, EventParameters more = {}) {
    more.insert(more.begin(), {{"format", Enum::Name(format)}, {"adUnitId", adUnitId}});
    Record(call, more);
}

}  // namespace

/// Hands out notifications in order, paused frames included. Each sits out one round, so that it never arrives in the
/// frame that posted it.
class LocalMediation::Courier : public Component {
public:
    void Post(Callback<> notification) { _posted.push_back(std::move(notification)); }

private:
    void OnCreate() override { Application::OnPausedFrame() += {this, &Courier::Update}; }

    void Update() override {
        // The inner exchange empties `_posted`; the outer one makes that list the next `_due` and
        // yields the previous one to deliver. A notification posted before round 1 moves up in
        // round 1 and arrives in round 2. One posted during delivery lands in the new `_posted`,
        // so the list being walked never changes.
        for (const Callback<>& notification : std::exchange(_due, std::exchange(_posted, {}))) {
            notification();
        }
    }

    std::vector<Callback<>> _posted;
    std::vector<Callback<>> _due;
};

void LocalMediation::Initialize(std::string_view sdkKey, Callback<> onInitialized) {
    Record("Initialize", {{"hasKey", !sdkKey.empty()}});
    Later(std::move(onInitialized));
}

void LocalMediation::SetVerboseLogging(bool verbose) {
    Record("SetVerboseLogging", {{"verbose", verbose}});
}

void LocalMediation::SetConsent(const Mediation::Consent& consent) {
    Record("SetConsent", {{"hasUserConsent", consent.hasUserConsent},
                          {"isAgeRestrictedUser", consent.isAgeRestrictedUser},
                          {"doNotSell", consent.doNotSell}});
}

void LocalMediation::ShowDebugger() {
    Record("ShowDebugger");
}

void LocalMediation::Load(Format format, std::string_view adUnitId) {
    Record("Load", format, adUnitId);
    UnitOf(format).id = adUnitId;
    StartLoading(UnitOf(format));
}

void LocalMediation::StartLoading(Unit& unit) {
    // A unit that is Loading or Ready ignores a further request. With `NeverAnswers` it stays
    // Empty and nothing is posted.
    if (unit.state != Unit::State::Empty || unit.script.load == Outcome::NeverAnswers) {
        return;
    }
    unit.state = Unit::State::Loading;
    Later([&unit, isFilled = unit.script.load == Outcome::Succeeds] {
        if (unit.state != Unit::State::Loading) {
            return;  // Its view was destroyed meanwhile.
        }
        // The state changes before the notification, so that a listener can already show the ad,
        // or ask for another load after a failure.
        unit.state = isFilled ? Unit::State::Ready : Unit::State::Empty;
        if (isFilled) {
            unit.notifications.OnLoaded();
        } else {
            unit.notifications.OnLoadFailed({NoFillCode, "NoFill", "No network has an ad."});
        }
    });
}

bool LocalMediation::IsReady(Format format, std::string_view adUnitId) const {
    const Unit& unit = _units[Enum::ToInt(format)];
    return unit.state == Unit::State::Ready && unit.id == adUnitId;
}

void LocalMediation::Show(Format format, std::string_view adUnitId, std::string_view placement) {
    Record("Show", format, adUnitId, {{"placement", placement}});
    Unit& unit = UnitOf(format);
    const bool wasReady = IsReady(format, adUnitId);
    if (wasReady) {
        // The ad is used up even if the display then fails or is never answered.
        unit.state = Unit::State::Empty;
    }
    if (unit.script.display == Outcome::NeverAnswers) {
        return;
    }

    // An ad that is not ready, a script that fails, a panel still open or a missing template all
    // end in `OnDisplayFailed`.
    const bool canDisplay = wasReady && unit.script.display == Outcome::Succeeds && !_panel;
    const TemplatePtr panel = canDisplay ? Template::Load(PlaceholderAd::ResourcePath) : nullptr;
    if (!panel) {
        Later([&unit] {
            unit.notifications.OnDisplayFailed({DisplayFailedCode, "DisplayFailed", "The ad could not be shown."});
        });
        return;
    }
    _panel = panel->Instantiate<PlaceholderAd>();
    OpenPanel(format);
    Later([&unit] { unit.notifications.OnDisplayed(); });
    NotifyImpression(unit, placement);
}

void LocalMediation::OpenPanel(Format format) {
    Unit& unit = UnitOf(format);
    const bool hasReward = format == Format::Rewarded;
    _panel->Open(hasReward, [this, &unit, hasReward](bool wasWatched) {
        // Cleared first, so that a listener of `OnHidden` can show the next ad.
        _panel = nullptr;
        const Callback<> reward = [&unit] { unit.notifications.OnRewardReceived(); };
        const bool isEarned = hasReward && wasWatched;
        if (isEarned && !unit.script.rewardsAfterClosing) {
            Later(reward);
        }
        // An early reward was posted before this, so it arrives just ahead of `OnHidden`. A late
        // one is posted only after `OnHidden` has run: hidden in round 5, rewarded in round 7.
        Later([this, &unit, reward, isLate = isEarned && unit.script.rewardsAfterClosing] {
            unit.notifications.OnHidden();
            if (isLate) {
                Later(reward);
            }
        });
    });
}

void LocalMediation::NotifyImpression(Unit& unit, std::string_view placement) {
    // The placement is copied into the notification, because the text behind the view may be gone
    // by the time of delivery. A script without revenue posts none.
    if (unit.script.revenue) {
        Later([&unit, info = Mediation::AdInfo{"Local", unit.id, std::string(placement), "placeholder",
                                               *unit.script.revenue}] { unit.notifications.OnRevenuePaid(info); });
    }
    if (unit.script.isClicked) {
        Later([&unit] { unit.notifications.OnClicked(); });
    }
}

void LocalMediation::CreateView(Format format, std::string_view adUnitId, Mediation::Position position) {
    Record("CreateView", format, adUnitId, {{"position", Enum::Name(position)}});
    Unit& unit = UnitOf(format);
    unit.id = adUnitId;
    // A second call keeps the existing view and just moves it to the new edge. Without a template
    // there is no view, yet the load still runs.
    if (const TemplatePtr view = Template::Load(format == Format::Banner ? BannerPath : MrecPath); view && !unit.view) {
        unit.view = view->Instantiate();
        unit.view->KeepAcrossScenes();
        unit.view->SetActive(false);
    }
    if (unit.view) {
        const Vec2 edge = position == Mediation::Position::TopCenter ? Align::Top : Align::Bottom;
        RectTransform& ad = *unit.view->Child(0).GetRect();
        ad.SetAnchors(edge, edge);
        ad.SetPivot(edge);
    }
    StartLoading(unit);
}

void LocalMediation::SetViewBackground(Format format, std::string_view adUnitId, Color color) {
    Record("SetViewBackground", format, adUnitId,
           {{"color", fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a)}});
}

void LocalMediation::SetViewShown(Format format, std::string_view adUnitId, bool shown) {
    Record(shown ? "ShowView" : "HideView", format, adUnitId);
    Unit& unit = UnitOf(format);
    // A view shows only once its ad is ready. Nothing here reveals it when a load completes, so
    // the caller has to ask again, for example on `OnLoaded`.
    const bool isVisible = shown && unit.state == Unit::State::Ready;
    // Only a real change counts: showing twice in a row makes one impression, while show, hide,
    // show makes two.
    if (unit.view && unit.view->IsActiveSelf() != isVisible) {
        unit.view->SetActive(isVisible);
        if (isVisible) {
            NotifyImpression(unit, {});
        }
    }
}

void LocalMediation::DestroyView(Format format, std::string_view adUnitId) {
    Record("DestroyView", format, adUnitId);
    Unit& unit = UnitOf(format);
    // A load still on its way finds the unit Empty and stays silent.
    unit.state = Unit::State::Empty;
    if (Node* view = std::exchange(unit.view, nullptr)) {
        view->Destroy();
    }
}

void LocalMediation::Later(Callback<> notification) {
    // Created on first use, and kept across scenes so that a change of scene does not lose what is
    // queued.
    if (!_courier) {
        _courier = Node::Create("LocalMediation").Add<Courier>();
        _courier->GetNode().KeepAcrossScenes();
    }
    _courier->Post(std::move(notification));
}

}  // namespace Quillfen::Core
