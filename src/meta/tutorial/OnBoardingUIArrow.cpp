#include "meta/tutorial/OnBoardingUIArrow.h"

#include "meta/tutorial/OnBoardingManager.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Tutorial {

void OnBoardingUIArrow::UpdateTutoProgress(E_TutoProgress progress) {
    GetNode().SetActive(progress != E_TutoProgress::None && progress == _targetProgress);
}

void OnBoardingUIArrow::SetConditionProcess(E_TutoProgress progress) {
    _targetProgress = progress;
    UpdateTutoProgress(progress);
}

void OnBoardingUIArrow::Start() {
    OnBoardingManager::OnChangeTutoProgress += {this, &OnBoardingUIArrow::UpdateTutoProgress};
}

// Not a routine: the menus are hidden once during the load, which would end it.
void OnBoardingUIArrow::Update() {
    if (!_hasCaughtUp && GameStarter::LoadFinished()) {
        _hasCaughtUp = true;
        UpdateTutoProgress(OnBoardingManager::CurrentStep());
    }
}

}  // namespace Zentoria::Tutorial
