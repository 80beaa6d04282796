/*
 * Fires, moves and retires a pooled bullet as its data row prescribes. ResetAndFire wipes what the
 * last use left, places and turns the node, picks a target and starts the life timer. Update moves
 * the bullet and then advances that timer, whose alarm is Die. Die brings the follow-up bullet and
 * the death event, and Release returns the object to the pool. Init must have supplied the row
 * before any of this.
 */
#include "battle/Bullet.h"

#include "battle/BattleManager.h"
#include "battle/Placement.h"
#include "data/statics/BulletData.h"
#include "engine/physics/Physics.h"
#include "runtime/Exrensions.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/TimeManager.h"
#include "runtime/pools/BulletPoolManager.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

// The ray starts this far above the spot, so that ground slightly higher than it is found too.
// From a height of 2 it runs from 3 down to -2.
constexpr float GroundRayLift = 1.0f;
constexpr float GroundRayLength = 5.0f;
constexpr float HomingArrivalSqr = 1e-4f;
constexpr float BowShotHeight = 5.0f;
constexpr float BowShotBlindRange = 4.0f;  ///< How far a bow shot without a target flies.
constexpr float LookRotSmooth = 20.0f;     ///< Per second.

bool HasHost(const CharacterBase* hostUnit) {
    if (hostUnit == nullptr) {
        Log::Error("Bullet.TryFire : hostUnit 이 Null 입니다!!");
    }
    return hostUnit != nullptr;
}

// The Oppo types go by the host's camp, so an enemy host gets the player. The Enemy types search
// the enemies whatever the camp. Unknown gives no target silently; a value not listed falls
// through to the error.
CharacterBase* FindAimedUnit(E_AimingTargetType type, CharacterBase& host) {
    switch (type) {
        case E_AimingTargetType::Oppo_Nearest: return BattleManager::GetUnit_NearestOpposite(host);
        case E_AimingTargetType::Oppo_Farest: return BattleManager::GetUnit_FarthestOpposite(host);
        case E_AimingTargetType::Enemy_Nearest: return BattleManager::GetNearestEnemy(host.Position(), &host);
        case E_AimingTargetType::Enemy_Farest: return BattleManager::GetFarthestEnemy(host.Position(), &host);
        case E_AimingTargetType::Player: return Player::Existing();
        case E_AimingTargetType::Unknown: return nullptr;
    }
    Log::Error("[Bullet - Init_SetTarget] 타겟이 지정되지 않았습니다. ");
    return nullptr;
}

}  // namespace

void Bullet::Init(const BulletData& data) {
    _data = &data;
}

bool Bullet::IsBasicAttackBullet() const {
    return _data->IsBasicAttack;
}

// The host's camp is read only after HasHost has passed, and a null host is logged once.
bool Bullet::ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, bool isCrit,
                          bool isDoubleAttack, bool isTripleAttack, float skillDamageMult, Vec3 startPosOverride,
                          Vec3 lookVectorOverride, float scaleOverride) {
    return HasHost(hostUnit) &&
           ResetAndFire(hostUnit, hostUnitStatSnapShot, BattleManager::GetOppositeCamp(hostUnit->Camp()), isCrit,
                        isDoubleAttack, isTripleAttack, skillDamageMult, startPosOverride, lookVectorOverride,
                        scaleOverride);
}

bool Bullet::ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, E_Camp targetCamp, bool isCrit,
                          bool isDoubleAttack, bool isTripleAttack, float skillDamageMult, Vec3 startPosOverride,
                          Vec3 lookVectorOverride, float scaleOverride) {
    if (!HasHost(hostUnit)) {
        return false;
    }
    // A link carries the number of the firing it was made for, so a new number tells this use of
    // the object from the last.
    ++_firing;
    _hostUnit = hostUnit;
    _statSnapshot = hostUnitStatSnapShot;
    _targetCamp = targetCamp;
    _isCrit = isCrit;
    _isDoubleAttack = isDoubleAttack;
    _isTripleAttack = isTripleAttack;
    _isSubWeaponBullet = false;
    _skillDamageMult = skillDamageMult;
    _hitFxOverride.clear();
    _hitUnits.clear();
    _sharedHits = nullptr;
    _linkedBulletList.clear();

    Node& node = Exrensions::ResetTRS(GetNode());
    const Placement::Start start = Placement::FindStart(hostUnit, _data->AnchorPoint_Enum, startPosOverride);
    node.SetPosition(start.position);
    if (_data->IsGround) {
        SnapToGround();
    }
    node.SetLocalScale(Placement::Scale(hostUnit, _data->IsInheriScale, _data->ScaleMult, scaleOverride));
    node.SetParent(_data->IsAttach && start.anchor != nullptr ? start.anchor : BattleManager::TF_Layer_Bullet.Get());

    if (!Math::IsZero(lookVectorOverride)) {
        SetLookVector(lookVectorOverride);
    } else if (_data->IsInheriRotation) {
        SetLookVector(hostUnit->LookVector());
    }
    // Needs the look set above. Later calls of SetLookVector leave it unchanged.
    _velocity = _lookVector * _data->Speed;

    // The layer and _isAlive are set before the node becomes active, so that it never appears on
    // the layer of its last use.
    JoinCampLayer();
    _isAlive = true;
    node.SetActive(true);

    if (!_data->StartFx.empty()) {
        CreateEffect(_data->StartFx);
    }
    if (!_data->StartSfx.empty()) {
        SoundManager::PlaySfx(_data->StartSfx, C_SFX_VOLUME);
    }
    // Has to precede Init_SetFireData, which takes the landing point and flight time from this
    // target.
    Init_SetTarget();
    Init_SetFireData();
    return true;
}

void Bullet::SnapToGround() {
    const Vec3 above = GetNode().Position() + Math::Up * GroundRayLift;
    const LayerMask ground = Layers::Mask(CharacterBase::HASH_GroundLayer);
    if (const auto hit = Physics::Raycast(above, Math::Down, GroundRayLength, ground)) {
        Exrensions::SetY(GetNode(), hit->point.y);
    }
}

void Bullet::JoinCampLayer() {
    if (_targetCamp == E_Camp::Enemy || _targetCamp == E_Camp::Ally) {
        // The layer is named after the shooting side: a bullet meant for Enemy goes on AllyBullet.
        GetNode().SetLayer(Layers::Define(_targetCamp == E_Camp::Enemy ? "AllyBullet" : "EnemyBullet"));
    } else {
        Log::Warning("[Bullet - ResetBullet] 지원하지 않는 targetCamp입니다. {0}", Enum::ToString(_targetCamp));
    }
}

void Bullet::Init_SetTarget() {
    const CharacterBase* aimed = FindAimedUnit(_data->AimingTargetType_Enum, *_hostUnit);
    _aimingTargetTrans = aimed != nullptr ? &aimed->GetNode() : nullptr;
}

void Bullet::Init_SetFireData() {
    const Node& node = GetNode();
    _startPosInFired = node.Position();
    _targetPosInFired = _aimingTargetTrans ? _aimingTargetTrans->Position() : Math::Zero;

    switch (const E_Bullet_FireType type = _data->FireType_Enum) {
        case E_Bullet_FireType::Bowshot:
        case E_Bullet_FireType::Bowshot_FixedTime:
            // A zero position stands for no target. From (0, 1, 0) with a look along +z the shot
            // then lands at (0, 0, 4).
            if (Math::IsZero(_targetPosInFired)) {
                _targetPosInFired = Math::Flat(_startPosInFired + _lookVector * BowShotBlindRange);
            }
            _lookDirection = node.Up();
            // A Bowshot flies longer the farther it goes: 10 units at speed 5 take 2 seconds. The
            // fixed-time kind uses the row's time at any distance.
            _finishLifeDuration = type == E_Bullet_FireType::Bowshot
                                      ? Math::Distance(_startPosInFired, _targetPosInFired) / _data->Speed
                                      : _data->LifeTime;
            break;
        case E_Bullet_FireType::JustStay:
        case E_Bullet_FireType::Straight:
            _lookDirection = node.Forward();
            _finishLifeDuration = _data->LifeTime;
            break;
        default: Log::Error("[Bullet.Init_SetFireData] 지원하지 않는 _fireType 입니다. : {0}", Enum::ToString(type));
    }
    // Cleared first, so that Die is registered once per firing.
    _lifeTimeTimer.RemoveAllAlarmListener();
    _lifeTimeTimer.StartTimer(_finishLifeDuration, {this, &Bullet::Die});
}

// A look straight up or down flattens to zero, and the node then keeps its facing.
void Bullet::SetLookVector(Vec3 look) {
    _lookVector = Math::Normalize(Math::Flat(look));
    if (!Math::IsZero(_lookVector)) {
        GetNode().SetForward(_lookVector);
    }
}

// No listener is passed, as the Die registered at firing still stands. The progress of a bow shot
// is still measured against _finishLifeDuration, which stays the same.
void Bullet::RestartLifeTime(float time) {
    _lifeTimeTimer.StartTimer(time < 0.0f ? _lifeTimeTimer.AlarmTime() : time);
}

// The follow-up targets the camp opposite to the host's and starts with an empty hit list, so it
// can hit the same units again.
Bullet* Bullet::CreateBullet(std::string_view bulletKey) {
    return BattleManager::CreateBullet(bulletKey, _hostUnit, _statSnapshot, _isCrit, _isDoubleAttack, _isTripleAttack,
                                       _skillDamageMult, GetNode().Position(), _lookVector);
}

Effect* Bullet::CreateEffect(std::string_view effectKey, Vec3 startPos, Vec3 lookVectorOverride) {
    return BattleManager::CreateEffect(effectKey, Math::IsZero(startPos) ? GetNode().Position() : startPos,
                                       Math::IsZero(lookVectorOverride) ? _lookVector : lookVectorOverride,
                                       GetNode().LocalScale().x);
}

void Bullet::Update() {
    if (!_isAlive) {
        return;
    }
    const float deltaTime = TimeManager::deltaTime();
    switch (const E_Bullet_FireType type = _data->FireType_Enum) {
        case E_Bullet_FireType::JustStay: break;
        case E_Bullet_FireType::Straight: MoveStraight(deltaTime); break;
        case E_Bullet_FireType::Bowshot:
        case E_Bullet_FireType::Bowshot_FixedTime: MoveAlongArc(deltaTime); break;
        default: Log::Error("[Bullet.Update] 지원하지 않는 _fireType 입니다. : {0}", Enum::ToString(type));
    }
    // Runs after the move, so a bullet whose time is up dies at its newest position. If the move
    // has already killed it, Release has stopped the timer and dropped its listener.
    _lifeTimeTimer.ElapsedTime(deltaTime);
}

void Bullet::MoveStraight(float deltaTime) {
    Node& node = GetNode();
    const Vec3 position = node.Position();
    // Homing never updates _velocity, so a homing bullet without a target flies in the direction
    // of firing unless SetVelocity changed it.
    if (!_data->IsHoming || !_aimingTargetTrans) {
        node.SetPosition(position + _velocity * deltaTime);
        SetLookVector(_velocity);
        return;
    }
    const Vec3 target = _aimingTargetTrans->Position();
    // At speed 10 and a delta of 0.02 the step is 0.2. From 0.15 away the bullet lands on the
    // target, and dies in the next frame if the target is still within 0.01.
    if (Math::SqrDistance(position, target) < HomingArrivalSqr) {
        node.SetPosition(target);
        Die();
        return;
    }
    SetLookVector(target - position);
    node.SetPosition(Math::MoveTowards(position, target, _data->Speed * deltaTime));
}

void Bullet::MoveAlongArc(float deltaTime) {
    const SO_ConfigData& config = SO_ConfigData::Instance();
    // The duration is 0 when start and landing point coincide; the shot then counts as arrived
    // instead of dividing by zero.
    const float t = _finishLifeDuration > 0.0f ? _lifeTimeTimer.Time() / _finishLifeDuration : 1.0f;

    Vec3 target = _targetPosInFired;
    if (_data->IsHoming) {
        target =
            _aimingTargetTrans ? _aimingTargetTrans->Position() : _startPosInFired + Math::Forward * BowShotBlindRange;
    }
    Vec3 next = Math::Lerp(_startPosInFired, target, config.BowShot_MoveCurve.Evaluate(t));
    next.y += config.BowShot_JumpCurve.Evaluate(t) * BowShotHeight;

    Node& node = GetNode();
    // Computed before the node moves, as afterwards the difference would be zero. At a delta of
    // 0.016 the facing turns 0.32 of the way.
    _lookDirection = Math::Lerp(_lookDirection, Math::Normalize(next - node.Position()), LookRotSmooth * deltaTime);
    node.SetPosition(next);
    if (!Math::IsZero(_lookDirection)) {
        node.SetForward(_lookDirection);
    }
}

// _isAlive drops first, so a listener that calls Die again ends at once. The follow-up and the
// event come before Release, while the object still has its listeners and can't yet be handed out
// for that very follow-up.
void Bullet::Die() {
    if (!_isAlive) {
        return;
    }
    _isAlive = false;
    if (!_data->DeadBullet.empty()) {
        CreateBullet(_data->DeadBullet);
    }
    OnDeadEvent(GetNode().Position());
    Release();
}

void Bullet::Release() {
    _isAlive = false;
    _lifeTimeTimer.Stop();
    _lifeTimeTimer.RemoveAllAlarmListener();
    OnDeadEvent.Clear();
    // Comes last, as the pool may hand the object out again from here on.
    BulletPoolManager::Return(*this);
}

}  // namespace Zentoria::ArcadeWorld::Battle
