#pragma once

#include "battle/BattleManager.h"
#include "content/units/SpawnGroups.h"
#include "data/statics/EnemyData.h"
#include "data/statics/EnemySpawnGroupData.h"
#include "play/YardTest.h"
#include "world/characters/enemies/Enemy.h"
#include "world/characters/enemies/EnemySpawnGroup.h"

namespace Zentoria {

/// The yard with a hunter who does not fight back, for watching enemies.
class EnemyTest : public YardTest {
protected:
    static constexpr Vec3 Clearing{-5.0f, 0.0f, 6.0f};  ///< In view, and out of sight of the hunter.

    /// Before the launch.
    void PlanGroup(Content::SpawnGroupPlan plan) {
        furnish = [this, plan = std::move(plan)](Node& yard) { group = Content::PlaceSpawnGroup(yard, plan); };
    }

    void BeginInPeace() {
        Begin();
        Hunter().SetNotAttack(true);
    }

    /// One that belongs to no group.
    static Enemy& Spawn(std::string_view key, Vec3 position = Clearing) {
        Enemy& enemy = *BattleManager::CreateEnemy(key);
        enemy.ForceMove(position);
        enemy.SetBirthPos(position);
        enemy.SetParentSpawnGroupPos(position);
        return enemy;
    }

    static void Slay(CharacterBase& unit) { unit.Damaged(unit.MaxHp() * 2, &Hunter(), false, true); }

    Enemy& First() const { return *group->EnemyList().front(); }
    int Living() const { return static_cast<int>(group->EnemyList().size()); }

    Ref<EnemySpawnGroup> group;
};

}  // namespace Zentoria
