/*
 * Runs the panel from opening to closing. `Open` notes the real time, pauses the app and
 * subscribes `Refresh` to the paused frames; `Close` lifts the pause before it hands the result to
 * the callback.
 */
#include "services/local/PlaceholderAd.h"

#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillfen::Core {

void PlaceholderAd::Open(bool hasReward, Callback<bool> onClosed) {
    _openedAt = Time::RealNow();
    _hasReward = hasReward;
    _onClosed = std::move(onClosed);
    GetNode().KeepAcrossScenes();
    Refresh();
    Application::OnPausedFrame() += {this, &PlaceholderAd::Refresh};
    Application::SetPaused(Application::PauseReason::Overlay, true);
}

void PlaceholderAd::Close() {
    // A second press finds the node doomed already, so the pause is lifted and the callback run
    // just once.
    if (GetNode().IsDoomed()) {
        return;
    }
    GetNode().SetActive(false);
    GetNode().Destroy();
    Application::SetPaused(Application::PauseReason::Overlay, false);
    _onClosed(RemainingSeconds() <= 0.0);
}

double PlaceholderAd::RemainingSeconds() const {
    return _openedAt + CountdownSeconds - Time::RealNow();
}

void PlaceholderAd::Refresh() {
    const double remaining = RemainingSeconds();
    const bool isOver = remaining <= 0.0;
    // With 2.4 seconds left, the text reads 3 and the bar is filled to 0.2.
    _countdown->SetText(isOver ? "" : std::to_string(Math::CeilToInt(remaining)));
    _progress->SetFillAmount(static_cast<float>(1.0 - remaining / CountdownSeconds));
    _doneMark->SetActive(isOver);
    if (_hasReward) {
        _hint->SetText(isOver ? "Close to collect your reward!" : "Watch to the end for your reward");
    } else {
        _hint->SetText("Close to go back to the game");
    }
}

}  // namespace Quillfen::Core
