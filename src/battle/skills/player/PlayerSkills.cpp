/*
 * Builds the table that maps a skill key to a factory for its component. Each Add call names a
 * class, the keys that share it and any settings, and stores one closure per key. No skill exists
 * until such a closure is run on a weapon's node, as Weapon::AddSkill does. Basic attacks, shots
 * and spot strikes each have a group of their own, followed by two skills that need no settings.
 */
#include "battle/skills/player/PlayerSkills.h"

#include "battle/skills/player/BasicAttackSkill.h"
#include "battle/skills/player/DelayedSkills.h"
#include "battle/skills/player/InstantSkills.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

using Key = E_SkillKeyType;
using Keys = std::initializer_list<Key>;

constexpr float Loud = 0.7f;

// Skill is named by the caller and Params are deduced. Skill must be constructible from a key
// followed by the params, or from the key alone when there are none.
template <class Skill, class... Params>
void Add(PlayerSkillTable& table, Keys keys, const Params&... params) {
    for (const Key key : keys) {
        // Captured by copy, because the arguments are gone by the time the closure runs. The
        // string views in the settings are copied as views, so the text they point to must outlive
        // the table.
        table[key].AddTo = [=](Node& weapon) -> BattleSkillBase& { return weapon.Add<Skill>(key, params...); };
    }
}

void AddBasicAttacks(PlayerSkillTable& table) {
    const auto add = [&](Keys keys, const BasicAttackSkill::Style& style) {
        Add<BasicAttackSkill>(table, keys, style);
    };
    // An empty style leaves all three steps unset, so none of them is tied to one timing event.
    add({Key::SK_BA_Sword, Key::SK_BA_Gun}, {});
    add({Key::SK_BA_Dagger}, {.mirrorsFirstVariation = true});
    // Effects come at event 0 and bullets at event 1, while the unset soundAt ties the sound to
    // neither.
    add({Key::SK_BA_MorningStar}, {.effectsAt = 0, .bulletsAt = 1});
    add({Key::SK_BA_CrossBow}, {.firesVolley = true});
    add({Key::SK_BA_Wand}, {.effectsAt = 0, .bulletsAt = 1, .soundAt = 1});
}

void AddShots(PlayerSkillTable& table) {
    const auto add = [&](Keys keys, const ShotSkill::Shot& shot) { Add<ShotSkill>(table, keys, shot); };
    // The first variant has a row of its own because it names no sound.
    add({Key::SK_Spinner}, {.bullet = BulletData::B_Dagger_Spiner});
    add({Key::SK_Spinner_2, Key::SK_Spinner_3},
        {.bullet = BulletData::B_Dagger_Spiner, .sound = {SoundData::Boomerang}});
    add({Key::SK_RoundBash, Key::SK_RoundBash_2},
        {.bullet = BulletData::RoundBash_HitBox, .effect = EffectData::FX_RoundBash});
    add({Key::SK_Logrolling, Key::SK_Logrolling_2, Key::SK_Logrolling_3}, {.bullet = BulletData::B_Logrolling_HitBox});
    add({Key::SK_PiercingArrow, Key::SK_PiercingArrow_2},
        {.bullet = BulletData::PiercingArrow, .flyingBullet = BulletData::PiercingArrow_Sub});
    add({Key::SK_BatFire, Key::SK_BatFire_2, Key::SK_BatFire_3},
        {.bullet = BulletData::B_Bat, .flyingBullet = BulletData::B_Bat_Sub});
    add({Key::SK_SkullFire, Key::SK_SkullFire_2},
        {.bullet = BulletData::B_Skull, .flyingBullet = BulletData::B_Skull_Sub});
    add({Key::SK_ShotGun, Key::SK_ShotGun_2}, {.bullet = BulletData::ShotGun_HitBox, .effect = EffectData::FX_ShotGun});
    add({Key::SK_MagmaFire, Key::SK_MagmaFire_2, Key::SK_MagmaFire_3}, {.bullet = BulletData::B_MagmaBullet});
    add({Key::SK_BigFireBall, Key::SK_BigFireBall_2}, {.bullet = BulletData::BigFireBall});
}

// Fields left out keep the defaults of Strikes: the target's spot, no delay and a single strike.
void AddSpotStrikes(PlayerSkillTable& table) {
    using Spot = SpotStrikeSkill::Spot;
    const auto add = [&](Keys keys, const SpotStrikeSkill::Strikes& strikes) {
        Add<SpotStrikeSkill>(table, keys, strikes);
    };
    // Five strikes 0.2 seconds apart with no delay come at about 0, 0.2, 0.4, 0.6 and 0.8 seconds.
    add({Key::SK_NailDrop, Key::SK_NailDrop_2}, {.effect = EffectData::FX_NailDrop,
                                                 .sound = {SoundData::NailDrop, Loud},
                                                 .bullet = BulletData::B_NailDrop_HitBox,
                                                 .count = 5,
                                                 .interval = 0.2f});
    add({Key::SK_CactusTremble, Key::SK_CactusTremble_2}, {.effect = EffectData::FX_CactusTremble,
                                                           .sound = {SoundData::CactusTremble},
                                                           .bullet = BulletData::B_CactusTremble,
                                                           .count = 6,
                                                           .interval = 0.3f});
    // Six strikes 0.25 seconds apart put the last about 1.25 seconds after the timing event.
    add({Key::SK_ElectricField, Key::SK_ElectricField_2, Key::SK_ElectricField_3},
        {.effect = EffectData::FX_ElectricField,
         .sound = {SoundData::ElectricField},
         .bullet = BulletData::B_ElectricField_HitBox,
         .count = 6,
         .interval = 0.25f});
    add({Key::SK_SwordDrop, Key::SK_SwordDrop_2, Key::SK_SwordDrop_3}, {.effect = EffectData::FX_SwordDrop,
                                                                        .sound = {SoundData::HolySpell, Loud},
                                                                        .bullet = BulletData::B_SwordDrop_HitBox,
                                                                        .delay = 0.2f});
    // Because of facesEffect, no strike follows when the effect cannot be created, though the
    // first sound has been played by then.
    add({Key::SK_Tentacle, Key::SK_Tentacle_2}, {.effect = EffectData::FX_Tentacle,
                                                 .sound = {SoundData::Liquid_Expl},
                                                 .bullet = BulletData::B_Tentacle_HitBox,
                                                 .delay = 0.65f,
                                                 .facesEffect = true,
                                                 .strikeSound = {SoundData::Whip_Small}});
    // The spot is read from the effect, so the strike depends on the effect being created and the
    // target's position is not asked for.
    add({Key::SK_DragonBreath, Key::SK_DragonBreath_2},
        {.spot = Spot::Effect, .effect = EffectData::FX_DragonBreath, .bullet = BulletData::B_DragonBreath_HitBox});
    add({Key::SK_IcyRoad, Key::SK_IcyRoad_2}, {.spot = Spot::Effect,
                                               .effect = EffectData::FX_IcyRoad,
                                               .bullet = BulletData::B_IcyRoad_HitBox,
                                               .delay = 0.1f});
}

}  // namespace

// The groups may run in any order as long as no key stands in two of them, since a later entry
// replaces an earlier one.
PlayerSkillTable MakePlayerSkills() {
    PlayerSkillTable table;
    AddBasicAttacks(table);
    AddShots(table);
    AddSpotStrikes(table);
    Add<SK_Stings>(table, {Key::SK_Stings, Key::SK_Stings_2});
    Add<SK_TripleGroundExpl>(table, {Key::SK_TripleGroundExpl, Key::SK_TripleGroundExpl_2});
    return table;
}

}  // namespace Zentoria::ArcadeWorld::Battle
