#pragma once

#include "world/characters/enemies/Enemy.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// An enemy of rank: it wears its level, shows how far it will chase, and its kill counts as an elite's.
class RankedEnemy : public Enemy {
public:
    E_CharacterHUDType HUDType() const override { return E_CharacterHUDType::Enemy_Elite; }
    float SpreadPower() const override { return 2.0f; }

protected:
    void OnRefreshLevelInfo() override { ShowLvText(-1.0f); }
    void OnDead() override;
    void _OnEnterBattle() override;
    void _OnExitBattle() override;
};

class EnemyElite final : public RankedEnemy {};
class EnemyBoss final : public RankedEnemy {};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
