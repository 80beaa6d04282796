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
    StartRoutine(Co_ShowOnceLoaded());
}

Routine OnBoardingUIArrow::Co_ShowOnceLoaded() {
    co_await WaitUntil(&GameStarter::LoadFinished);
    UpdateTutoProgress(OnBoardingManager::CurrentStep());
}

}  // namespace Zentoria::Tutorial
