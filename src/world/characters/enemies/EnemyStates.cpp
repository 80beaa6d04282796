/*
 * Decides frame by frame what an enemy does while it idles, fights, wanders, flies its path or
 * goes home. A state's `_Start` binds the host, and the shared `_Update` then hands a living one
 * to `Step`, which gives a move order, changes the state or ends it. `State_Retreat` stands apart:
 * it takes any character and has an update of its own.
 */
#include "world/characters/enemies/EnemyStates.h"

#include "data/statics/EnemyData.h"
#include "runtime/TimeManager.h"
#include "world/characters/enemies/Enemy.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float IdleFade = 0.2f;
// Both arrival limits are squared distances, so 0.5 means about 0.71 units and 0.8 about 0.89.
constexpr float WanderArrivalSqr = 0.5f;
constexpr float HomeArrivalSqr = 0.8f;

void FadeToIdle(CharacterBase& unit) {
    unit.PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_IDLE, CharacterBase::ANIM_LAYER_STATE, IdleFade);
}

void LookAtTarget(Enemy& enemy) {
    enemy.FaceLookingTarget(enemy.BattleAttitude() == E_BattleAttitude::Flee);
}

void KeepDistance(Enemy& enemy, const IBattleTarget& target) {
    if (enemy.BattleAttitude() == E_BattleAttitude::Flee) {
        // Aims one unit beyond itself on the line away from the target: at x = 3 with the target
        // at x = 1 it heads for x = 4. The point moves along with it, so the flight goes on for as
        // long as the state steps.
        enemy.Move_Agent(enemy.Position() - Math::Normalize(target.Transform().Position() - enemy.Position()));
    } else if (const std::optional<Vec3> point = enemy.BattleRangePointToward(target)) {
        enemy.Move_Agent(*point);
    }
}

}  // namespace

void EnemyState::_Update() {
    // The host is null when `_Start` could not bind it, and a dead one must neither move nor
    // change its state.
    if (Enemy* enemy = _hostEnemy; enemy != nullptr && enemy->IsAlive()) {
        Step(*enemy);
    }
}

void State_Idle_Enemy::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostEnemy, startParam, NotAnEnemy)) {
        FadeToIdle(*_hostEnemy);
    }
}

void State_Idle_Enemy::Step(Enemy& enemy) {
    const bool ignores = enemy.BattleAttitude() == E_BattleAttitude::Ignore;
    // Battle is asked first, so a flier that does not ignore its foes fights before it takes up
    // its path. One in the air waits until it is down.
    if (!ignores && enemy.InBattle() && !enemy.InAirborne()) {
        enemy.ChangeState(E_UnitState::AttackReady);
    } else if (enemy.IsFlying()) {
        enemy.ChangeState(E_UnitState::PathFlying);
    } else if (ignores) {
        LookAtTarget(enemy);
    }
}

void State_AttackReady_Enemy::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostEnemy, startParam, NotAnEnemy) && _hostEnemy->BattleTarget() == nullptr) {
        _hostEnemy->RefreshBattleTarget();
    }
}

void State_AttackReady_Enemy::Step(Enemy& enemy) {
    if (!enemy.InBattle()) {
        enemy.TerminateState();
        return;
    }
    // Retreat goes ahead of choosing a target and of attacking, so an elite breaks off even with a
    // skill ready.
    if (enemy.IsElite() && enemy.InRetreatableSituation()) {
        enemy.Retreat();
        return;
    }
    // An angry enemy sticks to the target it has; the others choose anew each frame.
    if (!enemy.InAngry()) {
        enemy.RefreshBattleTarget();
    }
    // An enemy that ignores its foes may still attack from here, but it neither closes in nor
    // turns.
    if (enemy.CheckBasicAttackAble()) {
        enemy.StartAttack();
    } else if (enemy.BattleAttitude() != E_BattleAttitude::Ignore && enemy.BattleTarget() != nullptr) {
        KeepDistance(enemy, *enemy.BattleTarget());
        LookAtTarget(enemy);
    }
}

void State_Attack_Enemy::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostEnemy, startParam, NotAnEnemy)) {
        // The last move order would otherwise carry it along during the skill.
        _hostEnemy->StopMove_Agent();
        _hostEnemy->ActivateBasicAttack();
        ForceQuitTimer.StartTimer(C_ForceQuitTime);
    }
}

void State_Attack_Enemy::Step(Enemy& enemy) {
    LookAtTarget(enemy);
    ForceQuitTimer.ElapsedTime(TimeManager::deltaTime());
    if (ForceQuitTimer.TimeOver()) {
        enemy.TerminateState();
    }
}

void State_Attack_Enemy::_TimingEvent(int param) {
    if (_hostEnemy) {
        _hostEnemy->OnAttackTimingEvent(param);
    }
}

void State_Wandering::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostEnemy, startParam)) {
        FadeToIdle(*_hostEnemy);
    }
}

void State_Wandering::Step(Enemy& enemy) {
    const Vec3 destination = enemy.WanderDestPos();
    // Keeps its own height: for a destination of (4, 2, 7) and an enemy at height 5, the order is
    // (4, 5, 7).
    enemy.Move_Agent({destination.x, enemy.Position().y, destination.z});
    if (enemy.InBattle() || enemy.GetDistanceSqrByTransform(destination) < WanderArrivalSqr) {
        enemy.TerminateState();
    }
}

void State_PathFlying::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostEnemy, startParam)) {
        FadeToIdle(*_hostEnemy);
    }
}

void State_PathFlying::Step(Enemy& enemy) {
    const float pace = enemy.InBattle() ? Enemy::C_ANGRY_SLOWDOWN_MULT_FLYTYPE : 1.0f;
    // Set afresh from the row each frame, so the slowdown does not pile up and is gone when the
    // battle ends.
    enemy.OriginStat().SetMoveSpeed(enemy.Data().MoveSpeed * pace);
    if (const std::optional<Vec3> destination = enemy.TryGetCurFlyingDestPos()) {
        enemy.Move_Agent(*destination);
        if (enemy.HasReachedFlyingDest(*destination)) {
            enemy.SetNextFlyingDest();
        }
    }
}

void State_Retreat::_Start(E_UnitState, Object* startParam) {
    if (BindHost(_hostUnit, startParam)) {
        FadeToIdle(*_hostUnit);
        _hostUnit->UpdateAgentSpeedFromOriginStat_RetreatSpeed();
        _hostUnit->ExitBattle();
    }
}

void State_Retreat::_Update() {
    CharacterBase* unit = _hostUnit;
    if (unit == nullptr || !unit->IsAlive()) {
        return;
    }
    unit->Move_Agent(unit->BirthPos());
    if (unit->GetDistanceSqrByTransform(unit->BirthPos()) < HomeArrivalSqr) {
        unit->TerminateState();
    }
}

void State_Retreat::_Finish(E_UnitState) {
    if (_hostUnit) {
        // Undoes the retreat speed however the state ends, not just on arrival. Leaving battle
        // once more drops a fight that was joined on the way.
        _hostUnit->UpdateAgentSpeedFromOriginStat_MoveSpeed();
        _hostUnit->ExitBattle();
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
