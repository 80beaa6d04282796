/*
 * Adds an elite kill count and a retreat range that the spawn group shows during battle; each
 * override also runs the Enemy version, and without a group no range is shown.
 */
#include "world/characters/enemies/EnemyElite.h"

#include "runtime/GlobalEventManager.h"
#include "world/characters/enemies/EnemySpawnGroup.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void RankedEnemy::OnDead() {
    Enemy::OnDead();
    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill_Elite);
}

void RankedEnemy::_OnEnterBattle() {
    if (EnemySpawnGroup* group = HostEnemySpawnGroup()) {
        group->ShowRetreatRange();
    }
    Enemy::_OnEnterBattle();
}

void RankedEnemy::_OnExitBattle() {
    if (EnemySpawnGroup* group = HostEnemySpawnGroup()) {
        group->HideRetreatRange();
    }
    Enemy::_OnExitBattle();
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
