#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/LegacyProgressView.h"
#include "foundation/ui/UIBase.h"
#include "meta/lobby/offer/RewardInst.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForIngameRV {

/// Slides in while an offer stands, with its picture, its amount and the time that is left.
class RVButton : public UIBase {
public:
    enum class EState { Default, Show, Hide };
    /// Gets the offer and the position of its picture.
    using PressCallback = Callback<const IRewardInst&, Vec3>;

    void Init(IRewardInst* reward, PressCallback evtPress);

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Animator> AMT_Animator;  ///< Its integer "iState" is an `EState`. The button takes presses only in `Show`.
    Ref<Animator> AMT_Icon;
    Ref<Button> BTN_Button;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Price;
    Ref<Wexlon::Common::Legacy::ProgressView> _progressView;
    float _redLimit = 0.3f;  ///< The share of the time after which it hurries.
    Color _normalGaugeColor;
    Color _redGaugeColor;

private:
    void Update() override;

    Ref<IRewardInst> _reward;
    PressCallback _evtPress;
};

}  // namespace Zentoria::ForIngameRV
