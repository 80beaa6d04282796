#pragma once

#include "Zentoria.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::Tutorial {

/// Points at an entry of a scrolling list during one tutorial step, or hints at scrolling while that is out of sight.
class OnBoardingUIArrow_WithScroll : public BehaviourBase {
public:
    void UpdateTutoProgress(E_TutoProgress progress);
    bool CheckTargetInScreen() const;

    // Set by the template.
    E_TutoProgress _targetProgress = E_TutoProgress::None;
    Ref<RectTransform> _targetScrollRect;  ///< The part of the list that can be seen.
    Ref<Node> _onboardingTarget;
    Ref<Node> _GO_ScrollArrow;
    Ref<Node> _GO_Arrow;
    Vec3 _guideArrow_Offset;

private:
    void Update() override;
};

}  // namespace Zentoria::Tutorial
