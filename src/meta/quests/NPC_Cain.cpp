/*
 * Moves the character to his place at the bonfire, either right after loading if the ability
 * content is already open, or when the tutorial reaches the configured step. Until then his quest
 * module is switched off.
 */
#include "meta/quests/NPC_Cain.h"

#include "meta/quests/NPC.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/Exrensions.h"
#include "world/world/GameStarter.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForQuest {

void NPC_Cain::UpdateTutoProgress(E_TutoProgress step) {
    if (step == _tutoProgress_MoveToBonFire) {
        MoveToBonfire();
        // Unsubscribes after the move, so later steps no longer reach him.
        OnBoardingManager::OnChangeTutoProgress -= {this, &NPC_Cain::UpdateTutoProgress};
    }
}

void NPC_Cain::MoveToBonfire(bool /*playAnim*/) {
    GetNode().SetParent(WorldManager::Instance().TF_MainNPC());
    // Reset after the change of parent, so that he stands exactly at the new parent's origin.
    Exrensions::ResetTRS(GetNode());
    _mainQuestNPCModule->GetNode().SetActive(true);
}

void NPC_Cain::Start() {
    StartRoutine(Co_Start());
}

Routine NPC_Cain::Co_Start() {
    co_await WaitUntil(&GameStarter::LoadFinished);
    if (OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenAbility)) {
        MoveToBonfire();
    } else {
        OnBoardingManager::OnChangeTutoProgress += {this, &NPC_Cain::UpdateTutoProgress};
        _mainQuestNPCModule->GetNode().SetActive(false);
    }
}

}  // namespace Zentoria::ForQuest
