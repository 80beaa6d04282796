#pragma once

#include "Zentoria.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Zentoria::Tutorial {

/// Points at a control of the interface during one tutorial step. Its own position is the spot that it points at.
class OnBoardingUIArrow : public BehaviourBase {
public:
    /// Shows it exactly when that is its step.
    void UpdateTutoProgress(E_TutoProgress progress);
    /// Makes that its step and shows it, unless it is `None`.
    void SetConditionProcess(E_TutoProgress progress);
    void Hide() { GetNode().SetActive(false); }
    /// At zero it points down from above.
    void SetRotation(Vec3 degrees) { _arrowRotObject->SetLocalEulerAngles(degrees); }

    // Set by the template.
    E_TutoProgress _targetProgress = E_TutoProgress::None;
    Ref<Node> _arrowRotObject;

private:
    void Start() override;

    void Update() override;

    bool _hasCaughtUp = false;  ///< With the saved step.
};

}  // namespace Zentoria::Tutorial
