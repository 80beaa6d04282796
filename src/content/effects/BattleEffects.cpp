/*
 * Runs the six registration functions, one for each topic, so that a single call covers them.
 */
#include "content/effects/BattleEffects.h"

namespace Zentoria::Content {

void RegisterBattleEffects() {
    RegisterHunterEffects();
    RegisterBasicAttackEffects();
    RegisterMeleeSkillEffects();
    RegisterRangedSkillEffects();
    RegisterEnemySkillEffects();
    RegisterAimingMarkers();
}

}  // namespace Zentoria::Content
