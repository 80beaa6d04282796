#pragma once

#include "engine/ui/CanvasGroup.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
}

namespace Zentoria::UI {

/// Makes the screen's edges throb while the hunter is close to death.
class PlayerLowHPWarningView : public UIBase, public IViewBase {
public:
    static constexpr float C_LOWHP_RATE = 0.4f;

    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override { _canvasGroup->SetAlpha(0.0f); }

    // Set by the template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _anim;

private:
    void OnChangedHp(std::int64_t hp, std::int64_t maxHp);
};

}  // namespace Zentoria::UI
