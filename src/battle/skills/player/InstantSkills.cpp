/*
 * Answers each timing event at once, with no coroutine: a ShotSkill fires the bullet of its Shot,
 * while SK_Stings splits show and hit over two events.
 */
#include "battle/skills/player/InstantSkills.h"

#include "battle/weapons/Weapon.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"

namespace Zentoria::ArcadeWorld::Battle {

void ShotSkill::_OnTimingEvent(int /*timingIndex*/) {
    // The host is dereferenced below, so a skill without one must leave here.
    if (!_hostWeapon) {
        return;
    }
    CreateBullet(_hostWeapon->IsFlyingWeapon() && !_shot.flyingBullet.empty() ? _shot.flyingBullet : _shot.bullet);
    if (!_shot.effect.empty()) {
        CreateEffect(_shot.effect);
    }
    _shot.sound.Play();
}

void SK_Stings::_OnTimingEvent(int timingIndex) {
    if (timingIndex == 0) {
        SkillSound{SoundData::Stings}.Play();
        CreateEffect(EffectData::FX_Stings);
    } else if (timingIndex == 1) {
        // Turning comes first, since the bullet is given no look of its own.
        _lastSkillActor->Look_LookVector_Immediately();
        CreateBullet(BulletData::Sting_HitBox);
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
