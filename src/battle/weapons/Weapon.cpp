/*
 * Runs a weapon either in its hunter's hand or flying on its own, as Init decides. A held weapon
 * puts its skills into the hunter's container and passes bullets, effects and skill animations to
 * him. A flying one uses its own container, stats, clips and state machine, and looks for targets
 * itself. ActingContainer picks between the two containers, and IsAlive gates bullets and effects.
 * Init must come first and Release last, since they pair the time scale listener and the passive
 * skill's registration.
 */
#include "battle/weapons/Weapon.h"

#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "battle/skills/BattleSkillManager.h"
#include "battle/skills/MonoSkillContainer.h"
#include "battle/weapons/WeaponSlotManager.h"
#include "data/statics/WeaponData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Saturating.h"
#include "gear/weapons/WeaponStatus.h"
#include "runtime/TimeManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr int AnyLayer = -1;
// Squared, so arrival means within about 0.032 units of the goal.
constexpr float ArrivalSqrDistance = 0.001f;
constexpr float TurnLagPerSpeed = 0.5f;

// A zero vector stands for not given, so the exact world origin cannot be asked for this way.
Vec3 GivenOr(Vec3 given, Vec3 fallback) {
    return given != Math::Zero ? given : fallback;
}

bool IsReady(const BattleSkillBase* skill) {
    return skill != nullptr && skill->TimeOver();
}

}  // namespace

const int Weapon::ANIM_HASH_ATTACK = AnimationHash("Attack");
const int Weapon::ANIM_HASH_SKILL = AnimationHash("Skill");

void Weapon::Init(int id_weapon, std::shared_ptr<WeaponStatus> status, Player* hostPlayer, bool isFlyingWeapon) {
    if (_isInit) {
        return;
    }
    _skillContainer = GetNode().GetOrAdd<MonoSkillContainer>();
    _skillContainer->Init(this);
    _data = WeaponData::Get(id_weapon);
    if (_data == nullptr) {
        return;
    }
    _status = std::move(status);
    _hostPlayer = hostPlayer;
    _isFlyingWeapon = isFlyingWeapon;

    if (isFlyingWeapon) {
        _stateMachine.Init(*this);
        _stateMachine.ChangeState(E_WeaponState::Idle);
    }
    // The host and the flying flag must be set by now, because AddSkill uses them to choose the
    // container.
    _basicAttackSkill = AddSkill(_data->SkillID_BA);
    _passiveSkill = AddSkill(_data->SkillID_PSV);
    if (_passiveSkill) {
        BattleSkillManager::RegistPlayerPassiveSkill(_passiveSkill);
    }
    TimeManager::AddOnTimeScaleChangedEvent({this, &Weapon::OnChangedTimeScale});
    _isInit = true;
}

// The component is added to the weapon's node in either case; only the container differs. For an
// id with no skill type, or a held weapon without a host, nothing is added and null comes back.
BattleSkillBase* Weapon::AddSkill(int skillID) {
    const PlayerSkillType* type = BattleSkillManager::GetSkillBaseType(skillID);
    MonoSkillContainer* container = ActingContainer();
    if (type == nullptr || container == nullptr) {
        return nullptr;
    }
    BattleSkillBase& skill = type->AddTo(GetNode());
    container->AddSkillBase(&skill);
    return &skill;
}

void Weapon::Release() {
    TimeManager::RemoveOnTimeScaleChangedEvent({this, &Weapon::OnChangedTimeScale});
    MonoSkillContainer* container = ActingContainer();
    for (BattleSkillBase* skill : {_basicAttackSkill.Get(), _passiveSkill.Get()}) {
        if (skill != nullptr && container != nullptr) {
            container->RemoveSkillBase(skill);
        }
    }
    if (_passiveSkill) {
        BattleSkillManager::UnRegistPlayerPassiveSkill(_passiveSkill);
    }
    // From here on Update and AttackFinished do nothing and IsAlive is false, which stops new
    // bullets and effects.
    _isReleased = true;
}

void Weapon::Update() {
    if (_isFlyingWeapon && !_isReleased) {
        _stateMachine.Update();
    }
}

MonoSkillContainer* Weapon::ActingContainer() const {
    if (_isFlyingWeapon) {
        return _skillContainer;
    }
    return _hostPlayer ? &_hostPlayer->SkillContainer() : nullptr;
}

// Looks in the weapon's own container, which AddSkill fills only for a flying weapon.
BattleSkillBase* Weapon::CurPreparedBasicAttackSkill() const {
    return _skillContainer ? _skillContainer->CurPreparedBasicAttackSkill() : nullptr;
}

BattleSkillBase* Weapon::CurPreparedPassiveSkill() const {
    return _skillContainer ? _skillContainer->CurPreparedPassiveSkill() : nullptr;
}

bool Weapon::IsAlive() const {
    return _hostPlayer && _hostPlayer->IsAlive() && !_isReleased;
}

// Rebuilds the shared _stat and returns a reference to it, so the next call changes what an
// earlier caller sees; copy it to keep a result.
const UnitStat& Weapon::OriginStat() const {
    if (!_hostPlayer) {
        Log::Error("[Weapon.OriginStat] hostPlayer 가 Null 입니다.");
        return _stat = UnitStat();
    }
    _stat = _hostPlayer->OriginStat();
    _stat.SetDPS(Saturating::Add(_stat.DPS(), _status ? _status->DPS() : 0));
    _stat.SetAtkSpdMult(1.0f);
    _stat.SetOriginAtkSpd(_data->AtkSpeed);
    _stat.SetFinalAtkSpd(_data->AtkSpeed);
    _stat.SetSplashAtkCount(_data->SplashAtkCount);
    // Buffs go last so that they act on the weapon's values instead of being overwritten by them.
    _hostPlayer->StatsCalculator().ApplyTotalBuffs(_stat);
    return _stat;
}

IBattleTarget* Weapon::BattleTarget() const {
    return _targetEnemy.Get();
}

void Weapon::SetTargetEnemy(CharacterBase* enemy) {
    _targetEnemy = enemy;
}

bool Weapon::RecalculateNextAttackIsCritical() {
    return _hostPlayer && _hostPlayer->RecalculateNextAttackIsCritical();
}

bool Weapon::RecalculateNextAttackIsDoubleAttack() {
    return _hostPlayer && _hostPlayer->RecalculateNextAttackIsDoubleAttack();
}

bool Weapon::RecalculateNextAttackIsTripleAttack() {
    return _hostPlayer && _hostPlayer->RecalculateNextAttackIsTripleAttack();
}

Bullet* Weapon::CreateBullet(std::string_view name, bool isCrit, bool isDoubleAttack, bool isTripleAttack,
                             float skillDamageMult, Vec3 startPosOverride, Vec3 lookVectorOverride) {
    if (!IsAlive()) {
        return nullptr;
    }
    Bullet* bullet = nullptr;
    if (_isFlyingWeapon) {
        // A flying weapon's bullets use its own stats and carry neither double nor triple attacks,
        // whatever the caller passes. Missing overrides are filled in here, while a held weapon
        // passes them on as they are.
        bullet = BattleManager::CreateBullet(name, _hostPlayer, OriginStat(), isCrit, false, false, skillDamageMult,
                                             GivenOr(startPosOverride, GetNode().Position()),
                                             GivenOr(lookVectorOverride, LookVector()));
    } else {
        bullet = _hostPlayer->CreateBullet(name, isCrit, isDoubleAttack, isTripleAttack, skillDamageMult,
                                           startPosOverride, lookVectorOverride);
    }
    if (bullet != nullptr) {
        bullet->SetHitFx_Override(_data->HitFX);
    }
    return bullet;
}

Effect* Weapon::CreateEffect(std::string_view name, Vec3 startPosOverride, Vec3 lookVectorOverride) {
    if (!IsAlive()) {
        return nullptr;
    }
    if (!_isFlyingWeapon) {
        return _hostPlayer->CreateEffect(name, startPosOverride, lookVectorOverride);
    }
    return BattleManager::CreateEffect(name, GivenOr(startPosOverride, GetNode().Position()),
                                       GivenOr(lookVectorOverride, LookVector()));
}

// A flying weapon ignores animHash and plays one of its own two clips, of which only the basic
// attack follows the hunter's attack speed multiplier.
void Weapon::OnEnterSkill(int animHash, IBattleTarget* battleTarget) {
    if (!_hostPlayer) {
        return;
    }
    if (!_isFlyingWeapon) {
        _hostPlayer->OnEnterSkill(animHash, battleTarget);
    } else if (_isEnteringPassiveSkill) {
        PlayAnim(ANIM_HASH_SKILL, AnyLayer, 0.0f, 1.0f);
    } else {
        PlayAnim(ANIM_HASH_ATTACK, AnyLayer, 0.0f, _hostPlayer->OriginStat().AtkSpdMult());
    }
}

// FindTarget stands last because it overwrites the target: a weapon that cannot attack yet keeps
// the one it has. IsAlive must precede it, as the search needs the host.
bool Weapon::CheckBasicAttackAble() {
    return CurrentStateKey() == E_WeaponState::Idle && IsAlive() && IsReady(CurPreparedBasicAttackSkill()) &&
           FindTarget();
}

// Unlike the basic attack, this does not ask for the Idle state, but for the global cool time.
bool Weapon::CheckSkillAttackAble() {
    return IsAlive() && IsReady(CurPreparedPassiveSkill()) && BattleSkillManager::GlobalCoolTimeReady() && FindTarget();
}

bool Weapon::FindTarget() {
    // The range is the weapon's, but it is passed with the hunter's position. Finding nobody
    // clears the target.
    _targetEnemy =
        BattleManager::GetNearestEnemy_NotPickSameEnemy(_hostPlayer->Position(), _hostPlayer, _data->AtkRange);
    return _targetEnemy != nullptr;
}

void Weapon::ActivateBasicAttack() {
    _skillContainer->ActivateBasicAttack(BattleTarget());
}

void Weapon::ActivatePassiveSkill() {
    // Raised only for the length of the call, so that an OnEnterSkill reached within it plays the
    // skill clip.
    _isEnteringPassiveSkill = true;
    _skillContainer->ActivatePassiveSkill(BattleTarget());
    _isEnteringPassiveSkill = false;
}

void Weapon::DoTimingEvent(int param) {
    if (MonoSkillContainer* container = ActingContainer()) {
        container->DoTimingEvent(param);
    }
}

void Weapon::AttackFinished() {
    if (_isFlyingWeapon && !_isReleased) {
        // The state machine is told first, while the target is still set.
        _stateMachine.DoAttackFinishedEvent();
        _targetEnemy = nullptr;
    }
}

void Weapon::PlayAnim(int stateHashName, int layer, float normalizedTime, float animSpeed) {
    if (!_animator) {
        Log::Error("Unit의 Animator 가 null 입니다! : {}", Name());
        return;
    }
    // Set at every play, so that the speed of an attack does not carry over into the idle clip,
    // which asks for 1.
    _animator->SetFloat("AttackSpeed", animSpeed);
    _animator->Play(stateHashName, layer, normalizedTime);
}

void Weapon::SyncIdleAnimRate(bool isForce) {
    if (_hostPlayer && (isForce || CurrentStateKey() == E_WeaponState::Idle)) {
        // The slot manager's rate is the point at which the clip starts, not its speed.
        PlayAnim(CharacterBase::ANIM_HASH_IDLE, AnyLayer,
                 _hostPlayer->_weaponSlotManager->GetSubweaponIdleAnimRate(*this), 1.0f);
    }
}

// Without a host the speed is 0, so MoveWithMoveSpeed leaves the weapon in place.
float Weapon::MoveSpeed() const {
    return _hostPlayer ? _hostPlayer->MoveSpeed() * _moveSpeedMult : 0.0f;
}

void Weapon::MoveAndRotationAnchorImmediately() {
    GetNode().SetPosition(_anchorPos);
    GetNode().SetRotation(_anchorQuaternion);
}

void Weapon::RotateTo_Sliding(Quat destRot, bool immediately) {
    // The share of the angle that is left after this frame, not the share that is turned.
    const float lag = immediately ? 0.0f : TimeManager::deltaTime() * TurnLagPerSpeed * MoveSpeed();
    // At 0.02 seconds a frame and speed 5 the lag is 0.05, so 40 degrees shrink to 2. A lag of 0
    // gives destRot itself.
    GetNode().SetRotation(Math::Slerp(destRot, GetNode().Rotation(), lag));
}

bool Weapon::MoveWithMoveSpeed(Vec3 destPos, float speedMult) {
    const Vec3 next =
        Math::MoveTowards(GetNode().Position(), destPos, MoveSpeed() * speedMult * TimeManager::deltaTime());
    GetNode().SetPosition(next);
    return Math::SqrDistance(next, destPos) <= ArrivalSqrDistance;
}

}  // namespace Zentoria::ArcadeWorld::Battle
