#pragma once

#include "world/characters/states/CharacterSimpleState.h"

// The states that every unit starts with.
namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;
class Enemy;

/// Faces the target, and attacks as soon as it may.
class State_Idle : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Idle; }

protected:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void _Update() override;

    Ref<CharacterBase> _hostUnit;
};

/// Runs one skill of the unit's container; the passive one wins when both kinds are ready.
class State_Attack : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Attack; }

protected:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void _Update() override;
    void _Finish(E_UnitState nextStateKey) override;
    void _TimingEvent(int param) override;

    Ref<CharacterBase> _hostUnit;
};

class State_Die_Enemy : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Die; }

protected:
    void _Start(E_UnitState preStateKey, Object* startParam) override;

private:
    Ref<Enemy> _hostEnemy;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
