#pragma once

#include "meta/lobby/offer/RVButton.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForIngameRV {

/// Holds the offer's button. It is shown through the `IngameRVManager`, not the registry.
class IngameRVView : public UIBase, public IViewBase {
public:
    static constexpr std::string_view ANI_SHOW = "Show";
    static constexpr std::string_view ANI_HIDE = "Hide";

    void Init() override;
    void Release() override {}
    using IViewBase::Show;
    void Show();
    void Hide() override;

    void SetRewardInfo(IRewardInst* reward, RVButton::PressCallback evtPressRV) {
        _rvButton->Init(reward, std::move(evtPressRV));
    }

    // Set by the template.
    Ref<Animator> ANI_Animation;
    Ref<RVButton> _rvButton;
};

}  // namespace Zentoria::ForIngameRV
