/*
 * Drives an HP bar with two gauges: one jumps to the new rate, and the damage gauge follows it
 * along a configured curve. A timer on the game's clock hides the bar when its limit ends. Every
 * hide, by timer or by call, runs the callback stored by the latest show.
 */
#include "world/hud/HpBar.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/progress/ProgressView.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

HpBar::HpBar() {
    _hideTimer.AddAlarmListener({this, &HpBar::Hide});
}

void HpBar::StartShow(float remainHpRate, bool skullVisible, float turnOffTime, Callback<> onHide) {
    // Must precede UpdateHpRate, which starts the damage gauge only on a visible bar.
    SetVisible(true);
    _gaugeMoveCoroutine = {};  // It runs on beside the next.
    UpdateHpRate(remainHpRate);
    SetVisible_Skull(skullVisible);
    _hideTimer.SetAlarmTime(turnOffTime);
    if (turnOffTime > 0.0f) {
        _hideTimer.ReStartTimer();
    } else {
        _hideTimer.Stop();
    }
    OnHide = std::move(onHide);
}

void HpBar::Hide() {
    _hideTimer.Stop();
    OnHide();
    SetVisible(false);
}

// Lengthens a countdown but does not shorten it: with 3 seconds left, 2 keeps 3 and 5 gives 5. A
// zero, as argument or as alarm time, stops it instead.
void HpBar::RefreshTurnOffTime(float turnOffTime) {
    if (turnOffTime == 0.0f || _hideTimer.AlarmTime() == 0.0f) {
        _hideTimer.Stop();
    } else {
        _hideTimer.StartTimer(std::max(turnOffTime, _hideTimer.RemainTime()));
    }
}

void HpBar::Update() {
    _hideTimer.ElapsedTime(TimeManager::deltaTime());
}

void HpBar::UpdateHpRate(float rate) {
    _hpRate = rate;
    _progressView->SetProgress(rate);
    if (rate != 0.0f && rate != _tempFactor && !_gaugeMoveCoroutine.IsRunning() && Visible()) {
        _gaugeMoveCoroutine = StartRoutine(Co_MoveDamageGauge(rate));
    }
}

// _tempFactor keeps the old rate until the loop ends, as the fixed start of the blend: from 0.8 to
// 0.5, a share of 0.5 shows 0.65.
Routine HpBar::Co_MoveDamageGauge(float rate) {
    for (float elapsed = 0.0f; elapsed < DAMAGE_GAUGE_MOVE_DURATION;) {
        co_await NextFrame();
        elapsed += TimeManager::deltaTime();
        const float share = SO_ConfigData::Instance().HPBar_MinusCurve.Evaluate(elapsed / DAMAGE_GAUGE_MOVE_DURATION);
        _damageProgressView->SetProgress(Math::Lerp(_tempFactor, rate, share));
    }
    _tempFactor = rate;
}

bool HpBar::Visible() const {
    return _canvasGroup->Alpha() == 1.0f;
}

void HpBar::SetVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

bool HpBar::Visible_Skull() const {
    return _IMG_Skull->GetNode().IsActiveSelf();
}

void HpBar::SetVisible_Skull(bool visible) {
    _IMG_Skull->GetNode().SetActive(visible);
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
