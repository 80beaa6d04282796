#pragma once

#include "Zentoria.h"
#include "runtime/GameTimer.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Wexlon::Common::UI {
class ProgressView;
}

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The bar over a unit. Its fill jumps, and a paler gauge behind it follows, so that the size of a hit can be seen.
class HpBar : public BehaviourBase {
public:
    static constexpr float DAMAGE_GAUGE_MOVE_DURATION = 0.35f;  ///< Seconds.

    HpBar();

    /// Without a `turnOffTime` above 0 it stays.
    void StartShow(float remainHpRate, bool skullVisible, float turnOffTime, Callback<> onHide);
    void Hide();
    /// Never shortens the time that is left; 0 takes the limit away.
    void RefreshTurnOffTime(float turnOffTime);

    float HpRate() const { return _hpRate; }
    void SetHpRate(float rate) { UpdateHpRate(Math::Clamp01(rate)); }
    void UpdateHpRate(float rate);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Visible_Skull() const;
    void SetVisible_Skull(bool visible);

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _IMG_Skull;
    Ref<Wexlon::Common::UI::ProgressView> _progressView;
    Ref<Wexlon::Common::UI::ProgressView> _damageProgressView;

private:
    void Update() override;
    Routine Co_MoveDamageGauge(float rate);

    Callback<> OnHide;
    GameTimer _hideTimer;
    RoutineHandle _gaugeMoveCoroutine;
    float _hpRate = 1.0f;
    float _tempFactor = 1.0f;  ///< Where the damage gauge last settled.
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
