/*
 * Plays a weapon's basic attack from the comma-separated keys in its row. The lists are split once
 * in `Init`, then start effects appear on entry, while fire effects, bullets and sounds wait for
 * the timing events that `_style` picks. A volley replaces the plain bullets with three linked
 * bolts in a fan.
 */
#include "battle/skills/player/BasicAttackSkill.h"

#include <array>

#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "battle/skills/SkillSound.h"
#include "battle/weapons/Weapon.h"
#include "data/statics/BulletData.h"
#include "data/statics/WeaponData.h"
#include "engine/core/Strings.h"
#include "runtime/Exrensions.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

constexpr std::array VolleyDegrees{-11.0f, 0.0f, 11.0f};
constexpr float LowestVolleyPitch = 0.9f;
constexpr float HighestVolleyPitch = 1.1f;
constexpr float SoundRepeatLimit = 0.1f;  ///< Seconds.

// Blank pieces are dropped, so "a, ,b" gives "a" and "b". The keys are views and not copies, so
// the row's text must outlive them.
std::vector<std::string_view> SplitKeys(std::string_view list) {
    std::vector<std::string_view> keys;
    for (const std::string_view piece : Strings::Split(list, ',')) {
        if (const std::string_view key = Strings::Trim(piece); !key.empty()) {
            keys.push_back(key);
        }
    }
    return keys;
}

}  // namespace

void BasicAttackSkill::Init(ISkillActor* skillActor, Callback<BattleSkillBase&> onCoolTimeReady) {
    WeaponSkillBase::Init(skillActor, std::move(onCoolTimeReady));
    // Without a weapon or a row the lists stay as they are.
    if (const WeaponData* row = _hostWeapon ? _hostWeapon->Data() : nullptr) {
        _startEffects = SplitKeys(row->StartFX);
        _fireEffects = SplitKeys(row->FireFX);
        _bullets = SplitKeys(row->FireBullet);
        _sounds = SplitKeys(row->FireSFX);
    }
}

void BasicAttackSkill::_OnEnterSkill(ISkillActor& /*skillActor*/, IBattleTarget* /*targetUnit*/) {
    for (const std::string_view key : _startEffects) {
        CreateEffect(key);
    }
}

void BasicAttackSkill::_OnTimingEvent(int timingIndex) {
    // The methods called below read the weapon and its row without checking again, so this test
    // has to stay ahead of them.
    if (!_hostWeapon || _hostWeapon->Data() == nullptr) {
        return;
    }
    // A moment that is not set falls back to the current index and is thus due at every event. One
    // set to 1 is skipped at index 0.
    const auto isDue = [=](std::optional<int> moment) { return moment.value_or(timingIndex) == timingIndex; };
    if (isDue(_style.effectsAt)) {
        ShowFireEffects();
    }
    if (isDue(_style.bulletsAt)) {
        FireBullets();
    }
    if (isDue(_style.soundAt)) {
        PlayFireSound();
    }
}

void BasicAttackSkill::ShowFireEffects() {
    for (const std::string_view key : _fireEffects) {
        const Effect* effect = CreateEffect(key);
        if (effect != nullptr && _style.mirrorsFirstVariation && _ba_Anim_Index == 0) {
            // Negating the x scale mirrors the effect and keeps its size.
            Exrensions::SetScaleX(effect->GetNode(), -effect->GetNode().LocalScale().x);
        }
    }
}

void BasicAttackSkill::FireBullets() {
    // This also guards the volley, which does not look at `_bullets` itself.
    if (_bullets.empty()) {
        Log::Error("[{0}] Bullet.FireBullet은 Null 이면 안됩니다 (id={1})", Key(), _hostWeapon->Data()->id);
    } else if (_style.firesVolley) {
        FireVolley();
    } else {
        for (const std::string_view key : _bullets) {
            CreateBullet(key);
        }
    }
}

void BasicAttackSkill::FireVolley() {
    const Vec3 look = _lastSkillActor->LookVector();
    std::array<Bullet*, VolleyDegrees.size()> bolts{};
    for (std::size_t index = 0; index < bolts.size(); ++index) {
        // The row's text is passed unsplit here, so a volley relies on a row that names a single
        // bullet.
        bolts[index] =
            CreateBullet(_hostWeapon->Data()->FireBullet, {}, Math::AngleAxis(VolleyDegrees[index], Math::Up) * look);
    }
    // Linking waits until all three bolts are created, because the first must learn of the last as
    // well.
    for (Bullet* bolt : bolts) {
        for (Bullet* other : bolts) {
            if (bolt != nullptr) {
                bolt->AddLinkedBullet(other);
            }
        }
    }
}

void BasicAttackSkill::PlayFireSound() const {
    // Only volleys vary their pitch, by up to a tenth either way.
    const float pitch = _style.firesVolley ? Random().Range(LowestVolleyPitch, HighestVolleyPitch) : 1.0f;
    SoundManager::PlayRandomSfx(SkillSound::UsualVolume, pitch, SoundRepeatLimit, _sounds);
}

// Ignores both the index and the weapon's row, so each timing event creates one melee hit box.
void SK_Player_Common_BasicAttack::_OnTimingEvent(int /*timingIndex*/) {
    CreateBullet(BulletData::BasicMelee_HitBox);
}

}  // namespace Zentoria::ArcadeWorld::Battle
