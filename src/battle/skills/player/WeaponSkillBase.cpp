/*
 * Ties a skill to the Weapon on its own node and sends the skill's bullets and effects through
 * that weapon. Init has to run first, since it is what finds the weapon.
 */
#include "battle/skills/player/WeaponSkillBase.h"

#include "battle/weapons/Weapon.h"

namespace Zentoria::ArcadeWorld::Battle {

void WeaponSkillBase::Init(ISkillActor* skillActor, Callback<BattleSkillBase&> onCoolTimeReady) {
    BattleSkillBase::Init(skillActor, std::move(onCoolTimeReady));
    _hostWeapon = GetNode().Get<Weapon>();
    if (!_hostWeapon) {
        Log::Error("WeaponSkillBase 컴포넌트는 Weapon 컴포넌트와 같이 붙어야 합니다! : gameObject.name={}",
                   GetNode().Name());
    }
}

Bullet* WeaponSkillBase::CreateBullet(std::string_view key, Vec3 startPosOverride, Vec3 lookVectorOverride) {
    // The weapon is dereferenced only on the branch where the check has passed.
    return CheckSkillActorAlive(_hostWeapon) ? FireThrough(*_hostWeapon, key, startPosOverride, lookVectorOverride)
                                             : nullptr;
}

Effect* WeaponSkillBase::CreateEffect(std::string_view key, Vec3 startPosOverride, Vec3 lookVectorOverride) {
    return CheckSkillActorAlive(_hostWeapon) ? _hostWeapon->CreateEffect(key, startPosOverride, lookVectorOverride)
                                             : nullptr;
}

}  // namespace Zentoria::ArcadeWorld::Battle
