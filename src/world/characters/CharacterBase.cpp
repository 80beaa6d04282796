/*
 * Carries a unit through set-up, life, damage, death and the end of its corpse. Damage and healing
 * both go through `SetHp`; a hit that leaves no hit points calls `Die`, which restarts the timer
 * that `Update` then advances until `DeadDisappear` raises its event. Living units share one
 * dictionary keyed by the id of their body: revival enters a unit and death removes it, which is
 * how `Identify` gets from a collider to a unit.
 */
#include "world/characters/CharacterBase.h"

#include "data/statics/RemoteConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Saturating.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "runtime/TimeManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr float AgentAcceleration = 1000.0f;  // As good as instant.
constexpr float CritDamageWithoutAttacker = 1.5f;
constexpr int AttackSpeedParameter = AnimationHash("AttackSpeed");

/// The living units, by the id of their bodies.
OrderedMap<ObjectId, Ref<CharacterBase>>& IdentifierDict() {
    // Built on first use, so it does not depend on the order in which other statics are set up.
    static OrderedMap<ObjectId, Ref<CharacterBase>> _identifierDict;
    return _identifierDict;
}

}  // namespace

void CharacterBase::Init(E_Camp camp, const UnitStat& originStat) {
    // The flag is set at the very end, so an `Init` that failed over missing parts can be
    // repeated, as can one after `Release`.
    if (_isInit) {
        return;
    }
    HASH_GroundLayer = Layers::Find("Ground");
    HASH_ObstacleLayer = Layers::Find("Obstacle");
    if (!InitParts()) {
        return;
    }
    SetCamp(camp);

    // Needed before the lines below: the agent's speed and the full hit points are read from this
    // stat.
    _originStat = originStat;
    if (_agent) {
        SetAgentSpeed(MoveSpeed(), TimeManager::TimeScale());
        _agent->SetAcceleration(AgentAcceleration);
        // Keeps the agent from turning the unit, whose facing `LateUpdate` handles.
        _agent->SetAngularSpeed(0.0f);
    }
    ResetFullHp();
    _skin->GetNode().SetActive(true);
    _skin->ResetAll();

    const RemoteConfig* wait = DataBase::Require<RemoteConfig>(RemoteConfig::Enemy_DeadDisappear_WaitTime);
    // Cleared first, so that a second `Init` after `Release` does not leave `DeadDisappear`
    // registered twice.
    _deadDisappearTimer.RemoveAllAlarmListener();
    _deadDisappearTimer.AddAlarmListener({this, &CharacterBase::DeadDisappear});
    _deadDisappearTimer.SetAlarmTime(wait != nullptr ? StringExtension::RemoteConfigToFloat(wait->key) : 0.0f);

    _stateMachine.Init(*this);
    TimeManager::AddOnTimeScaleChangedEvent({this, &CharacterBase::OnChangedTimeScale});
    OnInit();
    _isInit = true;
}

bool CharacterBase::InitParts() {
    // Both parts are checked before giving up, so a template that lacks both has both reported.
    if (!_skin) {
        Log::Error("Skin 이 Null 입니다! 유닛이름={}", Name());
    }
    if (!_basicCompos) {
        Log::Error("BasicCompos 가 Null 입니다! 유닛이름={}", Name());
    }
    if (!_skin || !_basicCompos || !_skin->Init(this)) {
        return false;
    }
    _basicCompos->Init(*this);
    return true;
}

void CharacterBase::Release() {
    _isInit = false;
    // Undoes the subscription made in `Init`; otherwise time scale changes would still reach a
    // released unit.
    TimeManager::RemoveOnTimeScaleChangedEvent({this, &CharacterBase::OnChangedTimeScale});
    SetBattleTarget(nullptr);
    RefreshBattleTarget();
    RemoveAllObserveEnemies();
    StopAllRoutines();
    OnRelease();
}

void CharacterBase::ResetAndAlive(Vec3 lookVector) {
    if (_isAlive) {
        Log::Error("아직 살아있는 유닛을 ResetAndAlive 하려 합니다 : {}", Name());
        return;
    }
    // `SetLookVector_Smooth` ignores a vector without a level part, so zero needs a real direction
    // in its place.
    SetLookVector_Smooth(Math::IsZero(lookVector) ? Math::Forward : lookVector);
    GetNode().SetLocalScale(Math::One);

    _isAlive = true;
    // Lets a holder of the old serial tell that the same object is now living another life.
    ++_lifeSerial;
    _isMoving = false;
    StopAirborne();
    _basicCompos->SetShadowActive(true);
    _enemiesInAtkRange.clear();
    ExitBattle();

    ChangeState(E_UnitState::Idle);
    PlayAnim_CrossFade_FixedTime(ANIM_HASH_IDLE, ANIM_LAYER_MOVE, 0.0f);

    ResetFullHp();
    GetNode().SetActive(true);
    _skin->ResetAll();
    RegistIdentifier();

    // Hook and event come last, so listeners meet a unit that is registered and has full hit
    // points.
    OnAlive();
    OnAliveCharacter(*this);
}

void CharacterBase::Update() {
    // A corpse runs no state, movement or targeting, only its timer.
    if (!_isAlive) {
        _deadDisappearTimer.ElapsedTime(TimeManager::deltaTime());
        return;
    }
    // Arrival and lost enemies are settled first, so the state decides on up-to-date facts.
    StopOnArrival();
    DropLostEnemies();
    _stateMachine.Update();
}

void CharacterBase::Die() {
    // Keeps the death hooks and the timer restart to one run per life.
    if (!_isAlive) {
        Log::Error("이미 죽은 유닛을 Die 하려 합니다 : {}", Name());
        return;
    }
    // Runs while the unit still counts as alive and can be identified.
    OnBeforeDead();
    ExitBattle();

    _isAlive = false;
    SetIsMoving(false);
    ChangeState(E_UnitState::Die);
    PlayAnim_CrossFade_FixedTime(ANIM_HASH_DIE, ANIM_LAYER_MOVE, 0.0f);

    UnRegistIdentifier();
    _deadDisappearTimer.ReStartTimer();
    OnDead();

    SetBattleTarget(nullptr);
    RemoveAllObserveEnemies();
}

void CharacterBase::DeadDisappear() {
    OnDeadDisappear();
    OnDisappearCharacter(*this);
}

CharacterBase* CharacterBase::Identify(const Engine::Collider* collider) {
    // A collider that belongs to no living unit, such as scenery or a corpse, gives null.
    return collider != nullptr ? IdentifierDict().ValueOr(collider->InstanceId()).Get() : nullptr;
}

void CharacterBase::RegistIdentifier() {
    if (_col_push) {
        IdentifierDict().Set(_col_push.Id(), this);
    }
}

void CharacterBase::UnRegistIdentifier() {
    IdentifierDict().Remove(_col_push.Id());
}

void CharacterBase::SetCamp(E_Camp camp) {
    // The new camp is stored before the event, so listeners that ask `Camp` get the new one.
    // Setting the same camp raises nothing.
    if (std::exchange(_camp, camp) != camp) {
        OnCampChanged(camp);
    }
}

Engine::Collider* CharacterBase::Collider() const {
    return _col_push.Get();
}

float CharacterBase::ColRadius() const {
    return _col_push->Radius();
}

void CharacterBase::SetHp(std::int64_t hp) {
    // With a maximum of 100, -20 becomes 0 and 130 becomes 100.
    _hp = Math::Clamp<std::int64_t>(hp, 0, MaxHp());
    OnChangedHp(_hp, MaxHp());
}

std::int64_t CharacterBase::Damaged(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit, bool isBasicAttack,
                                    bool isSubWeaponAttack) {
    if (!_isAlive) {
        return 0;
    }
    // An invincible unit takes 0, yet the events and the hit clip still follow.
    const std::int64_t dealt = _invincible ? 0 : DamageCalcFunc(amount, attackerUnit, isCrit, isBasicAttack);
    // 50 damage against 30 hit points leaves 0, while 50 is reported and returned.
    SetHp(Saturating::Subtract(_hp, dealt));
    OnDamagedEvent(dealt);
    _OnDamaged(dealt, attackerUnit, isCrit, isBasicAttack, isSubWeaponAttack);

    // Comes after the damage events, so listeners hear of the hit before the death. A unit in its
    // attack state plays no hit clip.
    if (_hp <= 0) {
        Die();
    } else if (!IsAttackState()) {
        PlayAnim(ANIM_HASH_HIT, ANIM_LAYER_HIT);
    }

    // Based on the damage dealt, overkill included: a rate of 0.1 on 55 gives 5.5, which the
    // `float` overload of `Heal` turns into 6.
    if (attackerUnit != nullptr && attackerUnit->OriginStat().VampRate() > 0.0f) {
        attackerUnit->Heal(attackerUnit->OriginStat().VampRate() * static_cast<float>(dealt), true);
    }
    return dealt;
}

std::int64_t CharacterBase::DamageCalcFunc(std::int64_t amount, CharacterBase* attackerUnit, bool isCrit,
                                           bool isBasicAttack) {
    auto damage = static_cast<float>(amount);
    if (isCrit) {
        const float mult =
            attackerUnit != nullptr ? attackerUnit->OriginStat().CritDamage() : CritDamageWithoutAttacker;
        // A multiplier of 1 on 10 damage would change nothing, so the hit becomes 11.
        const float critical = mult * damage;
        // A critical hit is never just a plain one.
        damage = critical != damage ? critical : critical + 1.0f;
    }
    if (!isBasicAttack && attackerUnit != nullptr) {
        damage *= attackerUnit->OriginStat().SkillDamageMult();
    }
    // Fractions are cut only here: 101 with a critical 1.5 and a skill multiplier of 2 gives 303,
    // where cutting after the first step would give 302.
    return Math::Truncate<std::int64_t>(damage);
}

void CharacterBase::Heal(std::int64_t amount, bool showFont) {
    // Limited to the room left: 20 at 95 of 100 heals 5, and `_OnHealed` is told 5. At full health
    // nothing is raised.
    const std::int64_t heal = std::min(amount, MaxHp() - _hp);
    if (_isAlive && heal > 0) {
        SetHp(_hp + heal);
        _OnHealed(heal, showFont);
    }
}

void CharacterBase::Heal(float amount, bool showFont) {
    // The addition saturates, so a huge amount cannot wrap round to a negative one.
    Heal(Saturating::Add(Math::Truncate<std::int64_t>(amount), 1), showFont);
}

void CharacterBase::ChangeState(E_UnitState key, Object* param) {
    // The machine goes first, so the hook runs after the switch has been requested.
    _stateMachine.ChangeState(key, param);
    _OnChangeState(key, param);
}

void CharacterBase::TerminateState() {
    if (_isAlive && CurrentStateKey() != E_UnitState::EnterHomePortal) {
        ChangeState(E_UnitState::Idle);
        _OnTerminateState();
    }
}

/// Null when there is nothing to play on.
Engine::Animator* CharacterBase::PrepareAnimator(float animSpeed) {
    Engine::Animator* animator = Animator();
    if (animator == nullptr) {
        Log::Error("Unit의 Animator 가 null 입니다! : {}", Name());
        return nullptr;
    }
    animator->SetFloat(AttackSpeedParameter, animSpeed);
    // An inactive unit is an ordinary case and is skipped without a log entry, unlike a missing
    // animator.
    return GetNode().IsActiveInHierarchy() ? animator : nullptr;
}

void CharacterBase::PlayAnim(int stateHash, int layer, float normalizedTime, float animSpeed) {
    if (Engine::Animator* animator = PrepareAnimator(animSpeed)) {
        animator->Play(stateHash, layer, normalizedTime);
    }
}

void CharacterBase::PlayAnim_CrossFade_FixedTime(int stateHash, int layer, float fixedTime, float animSpeed) {
    // `PlayAnim` has no such test, so hit clips are still played on units that are not rendered.
    if (!_isRendering) {
        return;
    }
    if (Engine::Animator* animator = PrepareAnimator(animSpeed)) {
        animator->CrossFade(stateHash, fixedTime, layer);
    }
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
