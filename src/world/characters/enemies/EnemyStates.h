#pragma once

#include "runtime/GameTimer.h"
#include "world/characters/states/CharacterSimpleState.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class CharacterBase;
class Enemy;

/// What the states of an enemy share. `Step` runs once a frame while it lives.
class EnemyState : public UnitState {
protected:
    static constexpr std::string_view NotAnEnemy = "StateChange 시 넘어온 Enemy type이 아닙니다!!!";

    virtual void Step(Enemy& enemy) = 0;

    Ref<Enemy> _hostEnemy;

private:
    void _Update() final;
};

class State_Idle_Enemy final : public EnemyState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Idle; }

private:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void Step(Enemy& enemy) override;
};

/// Closes in on the target, or flees from it, until a skill is ready and in reach.
class State_AttackReady_Enemy final : public EnemyState {
public:
    E_UnitState StateKey() const override { return E_UnitState::AttackReady; }

private:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void Step(Enemy& enemy) override;
};

/// Stands and plays one skill. The clip ends the state; the timer is for a clip that does not.
class State_Attack_Enemy final : public EnemyState {
public:
    static constexpr float C_ForceQuitTime = 6.0f;  ///< Seconds.

    E_UnitState StateKey() const override { return E_UnitState::Attack; }

private:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void Step(Enemy& enemy) override;
    void _TimingEvent(int param) override;

    GameTimer ForceQuitTimer;
};

class State_Wandering final : public EnemyState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Wandering; }

private:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void Step(Enemy& enemy) override;
};

/// Goes round a flier's path for ever, more slowly once it has been hit.
class State_PathFlying final : public EnemyState {
public:
    E_UnitState StateKey() const override { return E_UnitState::PathFlying; }

private:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void Step(Enemy& enemy) override;
};

/// Hurries back to where the unit was born.
class State_Retreat final : public UnitState {
public:
    E_UnitState StateKey() const override { return E_UnitState::Retreat; }

private:
    void _Start(E_UnitState preStateKey, Object* startParam) override;
    void _Update() override;
    void _Finish(E_UnitState nextStateKey) override;

    Ref<CharacterBase> _hostUnit;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
