#pragma once

#include "data/currency/ItemAmounts.h"
#include "foundation/ui/UIBase.h"
#include "runtime/GameTimer.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Wexlon::Common::UI {
class ProgressView;
}

namespace Zentoria::ArcadeWorld::Battle {

/// How full the cargo is. When it is full an overlay covers the bar, and shakes at a refused pickup.
class CargoBarUI final : public UIBase {
public:
    static constexpr float ALERT_ANIM_COOLTIME = 2.0f;  ///< Seconds on the engine's clock.

    void Init(const ItemAmounts& cargoDict, std::int64_t maxCargo);
    void Release() {}

    void UpdateMaxCargo(std::int64_t maxCargo);
    void UpdateCurCargo(const ItemAmounts& cargoDict);
    void UpdateRateUI();
    void ShowAlertTMPAnim();
    void SetVisible_MaxedFill(bool visible);

    // Set by the template. Both animators have the state "ShowAlert".
    Ref<Wexlon::Common::UI::ProgressView> _progressBar;
    Ref<Animator> AMT_MaxBar;  ///< On the overlay.
    Ref<Animator> AMT_FullText;
    Ref<Text> TMP_Maxed;
    Ref<Text> TMP_MaxedAlert;

private:
    void OnEnable() override;
    void Update() override { _alertingTimer.ElapsedTime(Time::Delta()); }

    std::int64_t _maxCargo = 10;
    std::int64_t _curCargo = 0;
    GameTimer _alertingTimer;
};

}  // namespace Zentoria::ArcadeWorld::Battle
