/*
 * Shows the carried amount against the maximum, as a text with a bar or as the overlay for full
 * cargo. Changes of either number are stored and lead to `UpdateRateUI`, which picks between the
 * two. The alert for a refused pickup is held back by a timer that `Update` moves on.
 */
#include "meta/lobby/CargoBarUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Saturating.h"
#include "foundation/progress/ProgressView.h"
#include "runtime/NumberFormat.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr int ShowAlertState = AnimationHash("ShowAlert");

}  // namespace

void CargoBarUI::Init(const ItemAmounts& cargoDict, std::int64_t maxCargo) {
    UpdateMaxCargo(maxCargo);
    UpdateCurCargo(cargoDict);
    _alertingTimer.SetAlarmTime(ALERT_ANIM_COOLTIME);
}

void CargoBarUI::OnEnable() {
    // The pickup that reveals the bar has been counted while it was hidden.
    _progressBar->_progressBar->ForceRefresh();
}

void CargoBarUI::UpdateMaxCargo(std::int64_t maxCargo) {
    _maxCargo = maxCargo;
    UpdateRateUI();
}

void CargoBarUI::UpdateCurCargo(const ItemAmounts& cargoDict) {
    _curCargo = 0;
    for (const auto& [type, amount] : cargoDict) {
        // A saturating sum stays at the limit; a wrapped, negative one would show an overfull
        // cargo as nearly empty.
        _curCargo = Saturating::Add(_curCargo, amount);
    }
    UpdateRateUI();
}

void CargoBarUI::UpdateRateUI() {
    SetVisible_MaxedFill(_curCargo >= _maxCargo);
    // When full, text and progress keep their last state under the overlay. A maximum of 0 with
    // nothing carried also counts as full, so it isn't divided by. Carrying 30 of 40 gives 0.75.
    if (_curCargo < _maxCargo) {
        fmt::memory_buffer text;
        fmt::format_to(fmt::appender(text), "背包 ({}/{})", Exrensions::To1000KFormat(_curCargo),
                       Exrensions::To1000KFormat(_maxCargo));
        _progressBar->SetText({text.data(), text.size()});
        _progressBar->SetProgress(static_cast<float>(_curCargo) / static_cast<float>(_maxCargo));
    }
}

void CargoBarUI::ShowAlertTMPAnim() {
    // Refusals during the cooldown are dropped and don't prolong it.
    if (_alertingTimer.TimeOver()) {
        AMT_FullText->Play(ShowAlertState);
        AMT_MaxBar->Play(ShowAlertState);
        _alertingTimer.ReStartTimer();
    }
}

void CargoBarUI::SetVisible_MaxedFill(bool visible) {
    AMT_MaxBar->GetNode().SetActive(visible);
}

}  // namespace Zentoria::ArcadeWorld::Battle
