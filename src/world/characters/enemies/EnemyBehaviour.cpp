/*
 * Decides whom the enemy fights and when it gives up. A unit in sight or a hit starts a battle;
 * while the angry timer runs, units coming into range or leaving it are ignored, and afterwards
 * the distance from home chooses between Retreat and a new target. A ground enemy that leaves
 * battle waits a while and then takes the same Retreat, whose heal runs as a routine beside the
 * states. Strolls, flight destinations and skill calls for the states are worked out here as well.
 */
#include "battle/skills/BattleSkillManager.h"
#include "battle/skills/EnemySkillContainer.h"
#include "data/statics/EnemyData.h"
#include "data/statics/SkillData.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "runtime/TimeManager.h"
#include "world/characters/enemies/Enemy.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float RetreatHealPerSecond = 0.4f;  // Of the maximum.
constexpr float ShortestWanderCycle = 0.7f;   // Of the usual one.

// A flier looks for ground this far ahead, along a ray of this length that is centred on its own height.
constexpr float forwardGroundCheckDistance = 2.0f;
constexpr float castDistance = 20.0f;

}  // namespace

void Enemy::OnAdd_EnemyInAtkRangeCount(CharacterBase& opposite) {
    if (!InAngry() && !InRetreat() && _data->HostileWhenSight) {
        EnterBattle(&opposite);
    }
}

void Enemy::OnRemove_EnemyInAtkRangeCount(CharacterBase& /*opposite*/) {
    if (!InAngry() && !InRetreat()) {
        RetreatOrRetarget();
    }
}

void Enemy::StartAngryAt(CharacterBase& attacker) {
    // Must precede EnterBattle: _OnEnterBattle refreshes the target unless the enemy is angry,
    // which could swap the attacker for another unit.
    _angryTimer.ReStartTimer();
    EnterBattle(&attacker);
}

void Enemy::OnExitAngry() {
    RetreatOrRetarget();
}

void Enemy::RetreatOrRetarget() {
    if (InRetreatableSituation()) {
        Retreat();
    } else {
        RefreshBattleTarget();
    }
}

void Enemy::_OnEnterBattle() {
    _retreatWaitTimer.Stop();
    if (!InAngry()) {
        RefreshBattleTarget();
    }
}

void Enemy::_OnExitBattle() {
    // A flier has no walk home and heals at once; the others wait, and a new battle cancels the
    // wait.
    if (IsFlying()) {
        StartRetreatHeal();
    } else {
        _retreatWaitTimer.StartTimer(RETREAT_WAIT_TIME);
    }
}

void Enemy::Retreat() {
    _angryTimer.Stop();
    _retreatWaitTimer.Stop();
    ExitBattle();
    ChangeState(E_UnitState::Retreat);
    StartRetreatHeal();
}

void Enemy::StartRetreatHeal() {
    if (GetNode().IsActiveInHierarchy()) {
        // A run in progress is replaced, otherwise two heals would add up.
        StopRetreatHeal();
        _co_RetreatHeal = StartRoutine(Co_RetreatHeal());
    }
}

Routine Enemy::Co_RetreatHeal() {
    // A dying flier leaves battle while it still counts as alive.
    while (_isAlive && _hp > 0 && _hp < MaxHp()) {
        // With a maximum of 1000 and a frame of 0.02 s this asks for 8; the floor of 1 keeps small
        // enemies healing on short frames.
        Heal(std::max(TimeManager::deltaTime() * static_cast<float>(MaxHp()) * RetreatHealPerSecond, 1.0f), false);
        co_await NextFrame();
    }
}

void Enemy::StartWanderingTimer() {
    _wanderingTimer.StartTimer(_wanderCycleTime * Random().Range(ShortestWanderCycle, 1.0f));
}

void Enemy::Wandering() {
    // Restarting the timer here is what makes the strolls repeat.
    StartWanderingTimer();
    _wanderDestPos = FindNextWanderingPosInBirthRadius();
    ChangeState(E_UnitState::Wandering);
}

Vec3 Enemy::FindNextWanderingPosInBirthRadius() const {
    const Vec3 here = Position();
    const Vec3 stroll{Random().Range(-WANDER_AMOUNT, WANDER_AMOUNT), 0.0f,
                      Random().Range(-WANDER_AMOUNT, WANDER_AMOUNT)};
    // With home at 0, a radius of 2 and the enemy at 5, a stroll of +1 aims at 6, is pulled in to
    // 2 and then cut to one stride, which gives 3. An enemy far outside thus comes back in several
    // strolls.
    const Vec3 inArea = _parentSpawnGroupPos + Math::ClampLength(here + stroll - _parentSpawnGroupPos, _wanderRadius);
    return here + Math::ClampLength(inArea - here, WANDER_AMOUNT);
}

std::optional<Vec3> Enemy::TryGetCurFlyingDestPos() {
    if (_flyingPathList.empty()) {
        Log::Error("[TryGetNextFlyingPathPos] _flyingPathList 가 null 입니다!");
        return std::nullopt;
    }
    if (_curflyingPathIndex >= std::ssize(_flyingPathList)) {
        Log::Error(
            "[TryGetNextFlyingPathPos] _curflyingPathIndex 이 사용 가능한 배열 Index 밖의 값입니다! : "
            "_curflyingPathIndex={}, 배열개수={}",
            _curflyingPathIndex, _flyingPathList.size());
        return std::nullopt;
    }
    const Node* point = _flyingPathList[_curflyingPathIndex];
    if (point == nullptr) {
        Log::Error("[TryGetNextFlyingPathPos] flyingPath 의 Transform 이 Null 이 삽입되었습니다.");
        return std::nullopt;
    }

    // In level flight at height 5 the ray runs from 15 down to -5. A hit lends its height to the
    // point ahead; without one the flier heads straight for the path point.
    const Vec3 ahead = Position() + Math::Normalize(point->Position() - Position()) * forwardGroundCheckDistance;
    const auto ground =
        Physics::Raycast(ahead + Math::Up * (castDistance * 0.5f), Math::Down, castDistance, SolidLayers());
    _isFollowingGround = ground.has_value();
    return ground ? Vec3(ahead.x, ground->point.y, ahead.z) : point->Position();
}

// Needs a path point that TryGetCurFlyingDestPos has accepted, since index and node are not
// checked here.
bool Enemy::HasReachedFlyingDest(Vec3 destPos) const {
    // Over ground that destination keeps ahead of the flier, so passing the path point counts too.
    const Vec3 toPoint = _flyingPathList[_curflyingPathIndex]->Position() - Position();
    return GetDistanceSqrByTransform(destPos) < STOP_THRESHOLD_SQR ||
           (_isFollowingGround && Math::SqrLength(Math::Flat(toPoint)) < STOP_THRESHOLD_SQR);
}

void Enemy::SetNextFlyingDest() {
    if (++_curflyingPathIndex >= std::ssize(_flyingPathList)) {
        _curflyingPathIndex = 0;
    }
    // Lets the maximum HP follow the hunter's damage at each path point.
    RecalculateOriginStat();
}

bool Enemy::CheckBasicAttackAble() {
    return MayAttack() && (IsIdleState() || CurrentStateKey() == E_UnitState::AttackReady) &&
           _skillContainer->IsSkillAvailable(BattleTarget());
}

void Enemy::ActivateBasicAttack() {
    if (!_skillContainer->TryExecuteSkill(BattleTarget())) {
        // No skill has started, so no clip would end the attack state.
        TerminateState();
    }
}

void Enemy::OnAttackTimingEvent(int index) {
    // Null means there is no current skill, and the event is dropped.
    if (const SkillData* skill = _skillContainer->CurSkillData()) {
        BattleSkillManager::OnTimingEvent_Enemy(skill->SkillKeyType_Enum, this, index);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
