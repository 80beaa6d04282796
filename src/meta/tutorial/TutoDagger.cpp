#include "meta/tutorial/TutoDagger.h"

#include "meta/tutorial/OnBoardingManager.h"
#include "world/world/GameStarter.h"

namespace Zentoria::Tutorial {

void TutoDagger::Start() {
    StartRoutine(Co_HideIfTaken());
}

Routine TutoDagger::Co_HideIfTaken() {
    co_await WaitUntil(&GameStarter::LoadFinished);
    GetNode().SetActive(!OnBoardingManager::IsDaggerEat());
}

}  // namespace Zentoria::Tutorial
