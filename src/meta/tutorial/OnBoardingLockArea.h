#pragma once

#include "Zentoria.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Engine {
class Animator;
}

namespace Zentoria::Tutorial {

/// A barrier that opens when its tutorial step comes. After a restart it is open when the step's number is at least
/// its own, and the story does not follow the numbers: only the earliest steps suit it.
class OnBoardingLockArea : public BehaviourBase {
public:
    bool IsOpened() const { return _isOpened; }

    void UpdateTutoProgress(E_TutoProgress step);
    void CheckAndSetOpenned_Immediately(E_TutoProgress step);

    // Set by the template.
    E_TutoProgress _targetProgress = E_TutoProgress::None;
    bool _focusWhenTargeted = false;
    bool _destroyAfterOpen = false;
    Ref<Animator> _animator;  ///< With the states "Opening" and "Opened".

private:
    void Start() override;

    Routine Co_FollowSteps();
    void PlayOpening();
    Routine Co_DestroyLater();

    bool _isOpened = false;
};

}  // namespace Zentoria::Tutorial
