#pragma once

#include "Zentoria.h"
#include "meta/tutorial/E_TutoProgress.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForQuest {

class NPC;

/// The elder. He keeps to himself until the bonfire burns, and then moves there and gives the story's quest.
class NPC_Cain : public BehaviourBase {
public:
    void UpdateTutoProgress(E_TutoProgress step);
    void MoveToBonfire(bool playAnim = false);

    // Set by the template.
    E_TutoProgress _tutoProgress_MoveToBonFire = E_TutoProgress::BonFireBuilt;
    Ref<Animator> _animator;
    Ref<NPC> _mainQuestNPCModule;  ///< On a child.

private:
    void Start() override;

    Routine Co_Start();
};

}  // namespace Zentoria::ForQuest
