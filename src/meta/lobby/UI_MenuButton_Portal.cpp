/*
 * Switches the portal button between its ready look and its countdown, following the cooldown kept
 * by UserCurrencyManager. Update calls RefreshUI each frame, which swaps the looks only when the
 * cached flag differs from the manager's answer, then redraws the progress while the cooldown
 * runs.
 */
#include "meta/lobby/UI_MenuButton_Portal.h"

#include "data/currency/UserCurrencyManager.h"
#include "engine/animation/Animator.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::UI {

std::string UI_MenuButton_Portal::CountdownText(TimeSpan remaining) {
    const int minutes = Math::Truncate(remaining.TotalMinutes());
    // The fraction is dropped and one added, so 45.3 seconds left reads "46s" and nothing left
    // reads "1s".
    const int seconds = remaining.Seconds() + 1;
    return minutes >= 1 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}s", seconds);
}

void UI_MenuButton_Portal::Init() {
    UpdatePortalEnable();
    // This only reveals the button: if either condition fails, its visibility stays as it was.
    if (UserCurrencyManager::CheckCargoMaxed() &&
        OnBoardingManager::IsOnboardingFlagExists(E_OnboardingFlag::Feature_HomePortal)) {
        SetVisible(true);
    }
}

void UI_MenuButton_Portal::UpdatePortalEnable() {
    const bool ready = _isPortalCooltimeReady = UserCurrencyManager::IsPortalCooltimeReady();
    _anim->SetBool("IsPortalReady", ready);
    IMG_BG_On->GetNode().SetActive(ready);
    TMP_Return->GetNode().SetActive(ready);
    IMG_BG_Off->GetNode().SetActive(!ready);
    _progressView->GetNode().SetActive(!ready);
}

void UI_MenuButton_Portal::RefreshUI() {
    if (_isPortalCooltimeReady != UserCurrencyManager::IsPortalCooltimeReady()) {
        UpdatePortalEnable();
    }
    if (!_isPortalCooltimeReady) {
        const DateTime now = DateTime::Now();
        const TimeSpan coolTime{UserCurrencyManager::PortalCooltimeTick()};
        // Capped at the full cooldown so that the bar stops at 1: of 120 seconds, 30 waited give
        // 0.25 and 130 give 1.
        const TimeSpan waited = std::min(coolTime, now - DateTime{UserCurrencyManager::LastEnterPortalTimeTick()});
        _progressView->SetProgress(static_cast<float>(waited.TotalSeconds() / coolTime.TotalSeconds()));
        _progressView->SetText(
            CountdownText(std::max(TimeSpan(), DateTime{UserCurrencyManager::NextPortalTimeTick()} - now)));
    }
}

void UI_MenuButton_Portal::OnButtonEvent(Button& /*button*/) {
    if (_isPortalCooltimeReady) {
        Player::Instance()->EnterHomePortal();
        SetVisible(false);
    }
}

}  // namespace Zentoria::UI
