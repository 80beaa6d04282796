/*
 * Shows a toast with the new total power and its difference, and hides it when the timer runs out.
 * Update feeds the timer, each accepted Show restarts it, and its alarm calls Hide, which clears
 * the stored powers for the next series.
 */
#include "battle/views/TotalPowerToastView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/NumberFormat.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::ArcadeWorld::Battle {

void TotalPowerToastView::Init() {
    onShowingTimer.SetAlarmTime(C_RESHOW_LIMIT_TIME);
    onShowingTimer.AddAlarmListener({this, &TotalPowerToastView::Hide});
}

void TotalPowerToastView::Show(std::int64_t lastTotalPower, std::int64_t newTotalPower) {
    // A repeat of the total already shown neither redraws nor prolongs the toast.
    if (newTotalPower == _newTotalPower_Prev) {
        return;
    }
    // Must be asked before the timer restarts, or the start of a series would go unnoticed.
    if (!IsOnShowing()) {
        _lastTotalPower_Prev = lastTotalPower;
        AMT_Show->Play(ANIM_HASH_SHOW);
    }
    onShowingTimer.ReStartTimer();
    _newTotalPower_Prev = newTotalPower;

    const SO_ConfigData& config = SO_ConfigData::Instance();
    // Measured from the start of the series: 100 to 120 and then 120 to 150 while it is up shows
    // 50, not 30.
    const bool hasRisen = _lastTotalPower_Prev < newTotalPower;
    IMG_Arrow->SetSprite(hasRisen ? _spr_UpArrow : _spr_DownArrow);
    TMP_Delta->SetColor(hasRisen ? config.Color_GreenEmphasis : config.Color_RedError);
    TMP_Delta->SetText(Exrensions::To1000KFormat(std::abs(newTotalPower - _lastTotalPower_Prev)));
    TMP_TotalPower->SetText(Exrensions::To1000KFormat(newTotalPower));
}

void TotalPowerToastView::Hide() {
    // Hiding every view at once reaches this one too, as a rule while it is not up.
    if (AMT_Show->IsInState(ANIM_HASH_SHOW)) {
        AMT_Show->Play(ANIM_HASH_HIDE);
    }
    onShowingTimer.Stop();
    _lastTotalPower_Prev = 0;
    _newTotalPower_Prev = 0;
}

}  // namespace Zentoria::ArcadeWorld::Battle
