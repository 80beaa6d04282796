#include "meta/tutorial/TutoDagger.h"

#include "economy/interaction/EdibleItemBase.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Tutorial {

void TutoDagger::Start() {
    // Until the load has told whether he took it in an earlier run, a touch must not give it to him again.
    _pickup = GetNode().Get<EdibleItemBase>();
    if (_pickup) {
        _pickup->SetInteractable(false);
    }
    StartRoutine(Co_HideIfTaken());
}

Routine TutoDagger::Co_HideIfTaken() {
    co_await WaitUntil(&GameStarter::LoadFinished);
    const bool taken = OnBoardingManager::IsDaggerEat();
    GetNode().SetActive(!taken);
    if (!taken && _pickup) {
        _pickup->SetInteractable(true);  // Standing on it already, he takes it at the next step.
    }
}

}  // namespace Zentoria::Tutorial
