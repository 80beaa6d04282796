#pragma once

#include "Zentoria.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::Tutorial {

class OnboardingArrow;

enum class E_ArrowTrackingType { Fixed, FollowPlayer, Both };

/// Marks the place of one tutorial step: with an arrow above it, an arrow that leads the hunter there, or both.
/// It must start active, and hides itself once the game has loaded.
class OnBoardingFieldArrow : public BehaviourBase {
public:
    void Show();
    void Hide() { GetNode().SetActive(false); }

    void UpdateTutoProgress(E_TutoProgress progress);
    /// A new costume is a new skin to start from.
    void UpdateTargetTransform(int costumeID);

    // Set by the template.
    Ref<Node> _fixedArrow;
    Ref<OnboardingArrow> _trackingArrow;
    E_TutoProgress _targetProgress = E_TutoProgress::None;  ///< `None` leaves showing and hiding to its owner.
    E_ArrowTrackingType _arrowTrackingType = E_ArrowTrackingType::Both;
    bool _focusCamWhenTargeted = false;

private:
    void Start() override;

    Routine Co_FollowSteps();
};

}  // namespace Zentoria::Tutorial
