#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/E_Camp.h"
#include "foundation/objects/IPoolObject.h"
#include "runtime/GameTimer.h"
#include "world/characters/UnitStat.h"

namespace Quillfen::Statics {
struct BulletData;
}
namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
}

namespace Zentoria::ArcadeWorld::Battle {

class Effect;

/// Every blow in the game: a pooled trigger that its table row places, aims and moves, and that hurts or heals the
/// units it touches. A sword swing is a bullet that stays where it is put. Get one from `BattleManager::CreateBullet`.
/// The pool may fire it again in the frame of its death: whoever keeps one across a wait keeps its `UseSerial` too.
class Bullet : public BehaviourBase, public IPoolObject {
public:
    /// The ids of units that were hit.
    using HitList = std::vector<ObjectId>;

    static constexpr float C_SFX_VOLUME = 0.3f;

    // Set by the template.
    Ref<Collider> _col;

    /// With its position. Its listeners are dropped after each death.
    Event<Vec3> OnDeadEvent;

    /// Once, by the pool that makes it.
    virtual void Init(const BulletData& data);
    /// Back to the pool, without what a death brings.
    virtual void Release();

    /// Fires at the camp opposite to the host's. Zero vectors mean that the row's anchor and the host's look apply.
    bool ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, bool isCrit, bool isDoubleAttack,
                      bool isTripleAttack, float skillDamageMult, Vec3 startPosOverride, Vec3 lookVectorOverride,
                      float scaleOverride);
    bool ResetAndFire(CharacterBase* hostUnit, const UnitStat& hostUnitStatSnapShot, E_Camp targetCamp, bool isCrit,
                      bool isDoubleAttack, bool isTripleAttack, float skillDamageMult, Vec3 startPosOverride,
                      Vec3 lookVectorOverride, float scaleOverride);
    void Die();
    /// Runs its life from 0 again; a negative time keeps the length it had.
    void RestartLifeTime(float time);

    const BulletData& Data() const { return *_data; }
    bool IsAlive() const { return _isAlive; }
    bool IsBasicAttackBullet() const;
    CharacterBase* HostUnit() const { return _hostUnit; }
    const UnitStat& StatSnapshot() const { return _statSnapshot; }

    // What its creator may change right after firing.

    /// Level and of length 1, or zero.
    Vec3 LookVector() const { return _lookVector; }
    void SetLookVector(Vec3 look);
    /// Steers a straight bullet that is not homing.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    /// Where a bow shot that is not homing lands.
    Vec3 TargetPos() const { return _targetPosInFired; }
    void SetTargetPos(Vec3 position) { _targetPosInFired = position; }
    /// An effect shown on each unit it damages, after the row's own.
    const std::string& HitFx_Override() const { return _hitFxOverride; }
    void SetHitFx_Override(std::string_view effectKey) { _hitFxOverride = effectKey; }
    bool IsSubWeaponBullet() const { return _isSubWeaponBullet; }
    void SetIsSubWeaponBullet(bool isSubWeaponBullet) { _isSubWeaponBullet = isSubWeaponBullet; }

    /// A follow-up from here, with this bullet's host, stats and rolls.
    Bullet* CreateBullet(std::string_view bulletKey);
    /// Zero vectors mean this bullet's position and look.
    Effect* CreateEffect(std::string_view effectKey, Vec3 startPos = {}, Vec3 lookVectorOverride = {});

    // Hits (BulletHits.cpp). A firing hits each unit once.

    void DoDamageToUnit(CharacterBase* targetUnit);
    void DoHealUnit(CharacterBase* targetUnit);
    /// Counts that unit as hit, here and in the linked bullets.
    void RegistHitUnit(ObjectId hashCode);
    /// One way: this bullet's later hits count for the other too, for as long as both firings last.
    void AddLinkedBullet(Bullet* linkedBullet);
    /// For this firing, spares the units in the list and adds its own hits to it. Unlike a link the list outlives the
    /// bullets, so it joins blasts that follow one another.
    void ShareHits(std::shared_ptr<HitList> sharedHits) { _sharedHits = std::move(sharedHits); }

private:
    struct Link {
        Ref<Bullet> bullet;
        std::uint32_t firing = 0;
    };

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void SnapToGround();
    void JoinCampLayer();
    void Init_SetTarget();
    void Init_SetFireData();
    void MoveStraight(float deltaTime);
    void MoveAlongArc(float deltaTime);

    bool CanHit(const CharacterBase* unit) const;
    int DamageAmount() const;
    void ScheduleExtraHits(CharacterBase& unit, int amount) const;
    void FollowHit(CharacterBase& unit);

    const BulletData* _data = nullptr;
    bool _isAlive = false;
    std::uint32_t _firing = 0;  ///< Counts the firings of this object.
    GameTimer _lifeTimeTimer;
    float _finishLifeDuration = 5.0f;

    Ref<CharacterBase> _hostUnit;
    UnitStat _statSnapshot;
    E_Camp _targetCamp = E_Camp::None;
    bool _isCrit = false;
    bool _isDoubleAttack = false;
    bool _isTripleAttack = false;
    bool _isSubWeaponBullet = false;
    float _skillDamageMult = 1.0f;
    std::string _hitFxOverride;

    Vec3 _lookVector = Math::Forward;
    Vec3 _lookDirection;  ///< The smoothed facing of a bow shot.
    Vec3 _velocity;
    Vec3 _startPosInFired;
    Vec3 _targetPosInFired;
    Ref<Node> _aimingTargetTrans;

    HitList _hitUnits;
    std::shared_ptr<HitList> _sharedHits;
    std::vector<Link> _linkedBulletList;
};

}  // namespace Zentoria::ArcadeWorld::Battle
