/*
 * Sends particles towards a currency counter and reacts as they are absorbed. PlayFx starts them
 * through the effector, whose event leads back to OnAbsorbParticle while the counter is
 * subscribed, from OnCreate to OnDestroy. The effector is optional: without it the points are
 * ignored and PlayFx returns false.
 */
#include "foundation/currency/CurrencyCounter.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/currency/CurrencyEffector.h"

namespace Quillfen::UI {

void CurrencyCounter::OnCreate() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle() += {this, &CurrencyCounter::OnAbsorbParticle};
    }
    _AfterCreate();
}

void CurrencyCounter::OnDestroy() {
    if (_fx) {
        _fx->OnAbsorbParticle() -= {this, &CurrencyCounter::OnAbsorbParticle};
    }
    _AfterDestroy();
}

void CurrencyCounter::SetFxCountInfo(int min, int max, float countPerValue) {
    _minFxMaxCountPerObtain = min;
    _maxFxMaxCountPerObtain = max;
    _fxCountPerValue = countPerValue;
}

void CurrencyCounter::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    if (_fx) {
        _fx->SetAbsorbPoint_FromUI(worldPosition);
    }
}

void CurrencyCounter::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    if (_fx) {
        _fx->SetSpreadPoint_FromUI(worldPosition);
    }
}

void CurrencyCounter::SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera,
                                               const RectTransform& uiCanvasRect) {
    const Node& canvas = uiCanvasRect.GetNode();
    const Vec2 fraction = Vec2(worldCamera.WorldToScreen(worldPos)) / Vec2(Screen::Size());
    // At 0.75 of the screen's width, a canvas 1000 wide at scale 0.01 gives 0.25 * 1000 * 0.01 =
    // 2.5 world units. This takes the canvas to be unrotated, evenly scaled and positioned at its
    // centre.
    const Vec2 fromCenter = (fraction - Align::Center) * uiCanvasRect.Size() * canvas.LocalScale().x;
    SetSpreadPoint_FromUI(canvas.Position() + Vec3(fromCenter, 0.0f));
}

void CurrencyCounter::SetIcon(SpritePtr icon) {
    _icon->SetSprite(std::move(icon));
}

void CurrencyCounter::SetFxInfo(SpritePtr icon, Vec2 size) {
    _fxIcon = std::move(icon);
    _fxSize = size;
}

void CurrencyCounter::OnAbsorbParticle() {
    const double now = Time::Now();
    // Particles can arrive in quick succession, so the animation and the haptics are each limited
    // by an interval and a clock of their own.
    if (now - _lastAnimAt > Interval_Anim()) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (now - _lastHapticAt > Interval_Haptic()) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    // Runs for every event, whatever the intervals hold back.
    _OnAbsorbParticle();
}

void CurrencyCounter::PlayIconAnim() {
    if (_iconAnim) {
        _iconAnim->Play();
    }
}

bool CurrencyCounter::PlayFx(int count, Callback<float, float> onPlayAbsorb) {
    // On false nothing was started and the callback was not passed on.
    if (!_useAbsorbFx || !_fx || !_fx->CanPlay() || count <= 0) {
        return false;
    }
    // An icon set by SetFxInfo comes with its own size; otherwise the particles copy the counter's
    // icon and its size.
    if (_fxIcon || !_icon) {
        _fx->Play(_fxIcon, _fxSize, count, std::move(onPlayAbsorb));
    } else {
        _fx->Play(_icon->GetSprite(), _icon->GetRect().SizeDelta(), count, std::move(onPlayAbsorb));
    }
    return true;
}

}  // namespace Quillfen::UI
