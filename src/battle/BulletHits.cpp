/*
 * Decides what happens when a bullet touches a unit. The trigger filters by camp and sends the hit
 * to the damage or the healing path; both ask `CanHit` first, apply their amount, record the unit
 * as hit and end in `FollowHit`, which deals with the follow-up bullet, the knock-back, the stun
 * and the bullet's own end. The record of hit units is passed on to a shared list and to linked
 * bullets, so that several bullets can count as one hit on a unit. The later hits of a double or
 * triple attack run in coroutines that no longer need the bullet.
 */
#include <algorithm>

#include "app/App.h"
#include "battle/BattleManager.h"
#include "battle/Bullet.h"
#include "data/statics/BulletData.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "runtime/sound/HapticUtil.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/CharacterBase.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr float LowestHitPitch = 0.8f;
constexpr float HighestHitPitch = 1.2f;
constexpr float HitSoundBlock = 0.1f;     ///< Seconds.
constexpr float ExtraHitInterval = 0.1f;  ///< Seconds on the engine's clock.

bool Holds(const Bullet::HitList& list, ObjectId unit) {
    return std::ranges::find(list, unit) != list.end();
}

/// One of a list of keys that are separated by commas.
std::string_view PickOne(std::string_view keys) {
    // The result is a view into `keys`, so the string behind it must outlive the result. With one
    // key skipped, "a, b" loses "a," and the rest is trimmed to "b". A list without a comma counts
    // as one key and comes back whole.
    const int count = static_cast<int>(std::ranges::count(keys, ',')) + 1;
    for (int skipped = Random().Range(0, count); skipped > 0; --skipped) {
        keys.remove_prefix(keys.find(',') + 1);
    }
    return Strings::Trim(keys.substr(0, keys.find(',')));
}

/// It outlives its bullet, and spares a pooled enemy that has come back to life meanwhile.
Routine DoDamageAfterSec(float waitSec, Ref<CharacterBase> targetUnit, int amount, Ref<CharacterBase> attackerUnit,
                         bool isCrit, bool isBasicAttack, bool isSubWeaponAttack) {
    // The serial must be read before the wait. Afterwards the reference alone can't tell a unit
    // from the same object reused for a new life, while a changed serial can. The parameters are
    // taken by value so that the coroutine's frame owns them across the wait.
    const std::uint32_t life = targetUnit->LifeSerial();
    co_await WaitSeconds(waitSec);
    if (targetUnit && targetUnit->LifeSerial() == life) {
        targetUnit->Damaged(amount, attackerUnit, isCrit, isBasicAttack, isSubWeaponAttack);
    }
}

}  // namespace

void Bullet::OnTriggerEnter(Collider& other) {
    CharacterBase* unit = other.GetNode().Get<CharacterBase>();
    if (unit == nullptr || unit->Camp() == E_Camp::None || unit->Camp() != _targetCamp) {
        return;
    }
    if (_data->IsHealBullet) {
        DoHealUnit(unit);
    } else {
        DoDamageToUnit(unit);
    }
}

bool Bullet::CanHit(const CharacterBase* unit) const {
    return _isAlive && unit != nullptr && unit->IsAlive() && !Holds(_hitUnits, unit->InstanceId()) &&
           !(_sharedHits && Holds(*_sharedHits, unit->InstanceId()));
}

void Bullet::DoDamageToUnit(CharacterBase* targetUnit) {
    // The target camp is worked out again from the host here, so a bullet whose host is gone does
    // no damage. Healing needs no host, as it reads the stats from the snapshot.
    if (!CanHit(targetUnit) || !_hostUnit ||
        targetUnit->Camp() != BattleManager::GetTargetCamp(_hostUnit->Camp(), _data->TargetCamp_Enum)) {
        return;
    }
    const int amount = DamageAmount();
    targetUnit->Damaged(amount, _hostUnit, _isCrit, _data->IsBasicAttack, _isSubWeaponBullet);
    ScheduleExtraHits(*targetUnit, amount);
    RegistHitUnit(targetUnit->InstanceId());

    targetUnit->CreateEffect(_data->HitFx);
    targetUnit->CreateEffect(_hitFxOverride);
    if (!_data->HitSfx.empty()) {
        const std::string_view sound = PickOne(_data->HitSfx);
        SoundManager::PlaySfx(sound, C_SFX_VOLUME, Random().Range(LowestHitPitch, HighestHitPitch), HitSoundBlock);
    }
    if (_data->Haptic) {
        HapticUtil::Haptic(HapticUtil::Preset::Light);
    }
    FollowHit(*targetUnit);
}

void Bullet::DoHealUnit(CharacterBase* targetUnit) {
    if (!CanHit(targetUnit)) {
        return;
    }
    targetUnit->Heal(_data->DamageMult * static_cast<float>(_statSnapshot.DPS()), true);
    RegistHitUnit(targetUnit->InstanceId());

    targetUnit->CreateEffect(_data->HitFx);
    if (!_data->HitSfx.empty()) {
        SoundManager::PlaySfx(PickOne(_data->HitSfx), 1.0f, 1.0f, HitSoundBlock);
    }
    FollowHit(*targetUnit);
}

int Bullet::DamageAmount() const {
    const auto attack = static_cast<float>(_statSnapshot.DPS());
    // A basic attack spreads the damage per second over its shots and splash hits: 120 with an
    // attack speed of 2 and a splash count of 3 gives 20 a hit, and a row multiplier of 1.5 makes
    // that 30. A skill skips the division and scales the full value.
    const float base = _data->IsBasicAttack ? attack / (_statSnapshot.OriginAtkSpd() * _statSnapshot.SplashAtkCount())
                                            : _skillDamageMult * attack;
    const float amount = _data->DamageMult * base;
    // An attack speed or a splash count of 0 must not kill outright.
    return std::isinf(amount) ? 1 : std::max(Math::Truncate(amount), 1);
}

void Bullet::ScheduleExtraHits(CharacterBase& unit, int amount) const {
    // Triple wins when both flags are set. Its two extra hits come after 0.1 and 0.2 seconds with
    // the first hit's amount and crit. They call `Damaged` directly, so the record of hit units
    // doesn't hold them back.
    const int extraHits = _isTripleAttack ? 2 : (_isDoubleAttack ? 1 : 0);
    for (int hit = 1; hit <= extraHits; ++hit) {
        App::Coroutine(DoDamageAfterSec(ExtraHitInterval * static_cast<float>(hit), unit, amount, _hostUnit, _isCrit,
                                        _data->IsBasicAttack, _isSubWeaponBullet));
    }
}

void Bullet::FollowHit(CharacterBase& unit) {
    if (!_data->HitBullet.empty()) {
        CreateBullet(_data->HitBullet);
    }
    if (_data->KnockBack != 0.0f) {
        // A bullet that stands still has no direction of flight to push along, so it pushes away
        // from its own position, as a circular knock-back does.
        const bool pushesOutward = _data->IsCircularKnockBack || _velocity == Math::Zero;
        unit.KnockBack(pushesOutward ? unit.Position() - GetNode().Position() : _velocity, _data->KnockBack,
                       _data->KnockBackJumpAmount);
    }
    if (_data->Stun != 0.0f) {
        unit.Stun(_data->Stun);
    }
    // Dying comes last, because the steps above still read the bullet's row, velocity and
    // position.
    if (!_data->Penetration) {
        Die();
    }
}

void Bullet::RegistHitUnit(ObjectId hashCode) {
    // This return also ends the recursion between bullets that are linked both ways: the first has
    // stored the id before it calls the second, so the call that comes back stops here.
    if (Holds(_hitUnits, hashCode)) {
        return;
    }
    _hitUnits.push_back(hashCode);
    if (_sharedHits && !Holds(*_sharedHits, hashCode)) {
        _sharedHits->push_back(hashCode);
    }
    for (const auto& [bullet, firing] : _linkedBulletList) {
        // A bullet object can be fired again after the link was made. The stored firing number
        // then no longer matches, and the new shot doesn't inherit hits from the old group.
        if (bullet && bullet->_isAlive && bullet->_firing == firing) {
            bullet->RegistHitUnit(hashCode);
        }
    }
}

void Bullet::AddLinkedBullet(Bullet* linkedBullet) {
    const auto isSameLink = [linkedBullet](const Link& link) {
        return link.bullet == linkedBullet && link.firing == linkedBullet->_firing;
    };
    // The null check must stay in front, since the comparison reads `linkedBullet->_firing`. The
    // link goes one way only; for hits to pass both ways, the other bullet has to add this one
    // too.
    if (linkedBullet != nullptr && linkedBullet != this && std::ranges::none_of(_linkedBulletList, isSameLink)) {
        _linkedBulletList.push_back({linkedBullet, linkedBullet->_firing});
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
