/*
 * Builds the table that maps each skill key to the object that carries it out. Skills of the same
 * shape share a class and differ in the constants passed to it, while the others have a class of
 * their own. Each key gets its own object, so strike counts kept in a skill are not shared between
 * keys, even where the class is the same.
 */
#include "battle/skills/enemy/EnemySkills.h"

#include "battle/skills/enemy/AreaStrikes.h"
#include "battle/skills/enemy/Formations.h"
#include "battle/skills/enemy/StagedSkills.h"
#include "data/statics/BulletData.h"
#include "data/statics/EffectData.h"
#include "data/statics/SoundData.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

using Key = E_SkillKeyType;
using std::make_unique;

/// The plain blow, at every timing event.
class EnemyBasicAttack final : public EnemySkillBase {
public:
    void OnTimingEvent(E_SkillKeyType /*keyType*/, ISkillActor& skillActor, int /*timingIndex*/) override {
        // The `Caster` is a temporary, since the blow is over within this call and no routine
        // needs to hold on to it.
        Caster(*this, skillActor).Swing();
    }
};

// The two showers differ in their warning, their bullet and the number of points near the boss,
// which must not exceed `MaxNearSelf`.
constexpr MeteorShowerSkill::Shower Boulders{
    .warning = EffectData::FX_Gargoyle_Skill, .bullet = BulletData::B_Gargoyle_Skill, .nearSelf = 1};
constexpr MeteorShowerSkill::Shower Hellfire{
    .warning = EffectData::FX_Devil_Skill, .bullet = BulletData::B_Devil_Skill, .nearSelf = 2};

// Designated initialisers must follow the order in which `Ring` declares its fields. With this
// cycle, swings 1, 3 and 5 carry the ring, and its pikes rise 0.5 + 2.0 = 2.5 seconds after the
// swing.
constexpr RingSkill::Ring Pikes{
    .cycle = SpecialCycle::EveryOther(),
    .swingSound = {SoundData::HeavyBash},
    .delay = 0.5f,
    .radius = 2.5f,
    .warning = EffectData::FX_Wood_Elite_Skill,
    .warningSeconds = 2.0f,
    .bullet = BulletData::B_Wood_Elite_Skill,
    .strikeSound = {SoundData::EarthPunch},
};
constexpr RingSkill::Ring Storms{
    .cycle = SpecialCycle::EveryOther(),
    .swingSound = {SoundData::HeavyBash},
    .radius = 2.5f,
    .isSometimesTurned = true,
    .warning = EffectData::FX_Wood_Elite_02_Skill,
    .warningSeconds = 0.8f,
    .bullet = BulletData::B_Wood_Elite02_Skill,
    .strikeSound = {SoundData::Tornado_Small},
};
// After a ring the count restarts at 3 or 2, so the next one comes two or three swings later.
// Running outward at a radius a second, these tornadoes move at 1.5 units a second.
constexpr RingSkill::Ring Tornadoes{
    .cycle = SpecialCycle(SpecialCycle::skillCycleCount, 1),
    .radius = 1.5f,
    .isSometimesTurned = true,
    .runsOutward = true,
    .warning = EffectData::FX_WolfMan_Elite_Skill,
    .warningSeconds = 1.0f,
    .bullet = BulletData::B_WolfMan_Elite_Skill,
    .strikeSound = {SoundData::Tornado_Small},
};

}  // namespace

EnemySkillTable MakeEnemySkills() {
    EnemySkillTable table;
    for (const Key key :
         {Key::SK_BA_MeleeEnemy, Key::SK_BA_RangedEnemy, Key::SK_BA_MeleeEnemyBoss, Key::SK_BA_SkillEnemyBoss}) {
        // A fresh object is made inside the loop because a `unique_ptr` has one owner and the keys
        // cannot share one.
        table[key] = make_unique<EnemyBasicAttack>();
    }

    table[Key::SK_CH3_Golem_Boss] = make_unique<MeteorShowerSkill>(Boulders);
    table[Key::SK_CH5_Devil_Boss] = make_unique<MeteorShowerSkill>(Hellfire);
    table[Key::SK_CH2_Spider_Elite] = make_unique<VolleySkill>(BulletData::B_Spider_Boss_Skill);
    table[Key::SK_CH5_Chicken_Elite] = make_unique<VolleySkill>(BulletData::B_Chicken_Elite_Skill);
    table[Key::SK_CH5_Flower_Elite] = make_unique<VolleySkill>(BulletData::B_Flower_Elite_Skill);
    table[Key::SK_CH4_IceSkeleton_Elite] = make_unique<SK_CH4_IceSkeleton_Elite>();
    table[Key::SK_CH1_Slime_Elite] = make_unique<SK_CH1_Slime_Elite>();
    table[Key::SK_CH5_SkullGoblin_Elite] = make_unique<SK_CH5_SkullGoblin_Elite>();

    // `RingSkill` copies the constant, cycle included, so counting strikes changes the skill's own
    // copy and leaves the constant as it was.
    table[Key::SK_CH1_Wood_Elite] = make_unique<RingSkill>(Pikes);
    table[Key::SK_CH3_Wood_Elite] = make_unique<RingSkill>(Storms);
    table[Key::SK_CH4_WolfMan_Elite] = make_unique<RingSkill>(Tornadoes);
    table[Key::SK_CH5_Elf_Elite] = make_unique<SK_CH5_Elf_Elite>();

    table[Key::SK_CH3_Skeleton_Elite] =
        make_unique<StagedSkill>(EffectData::FX_Skeleton_Boss_Skill, BulletData::B_Skeleton_Boss_Skill);
    table[Key::SK_CH5_PigKing_Elite] =
        make_unique<StagedSkill>(EffectData::FX_PigKing_Boss_Skill, BulletData::B_PigKing_Boss_Skill);
    // The snowball rolls down the same lane as the golem's tornado, so they share a warning.
    table[Key::SK_CH4_SnowMan_Elite] =
        make_unique<StagedSkill>(EffectData::FX_Golem_Elite_Skill, BulletData::B_Snowman_Boss_Skill);
    table[Key::SK_CH2_Golem_Elite] = make_unique<SK_CH2_Golem_Elite>();
    table[Key::SK_CH2_Mimic_Elite] =
        make_unique<JumpSkill>(EffectData::FX_Mimic_Elite_Skill, BulletData::B_Mimic_Elite_Skill);
    table[Key::SK_CH5_HellDog_Elite] =
        make_unique<JumpSkill>(EffectData::FX_HellDog_Elite_Skill, BulletData::B_HellDog_Elite_Skill);
    return table;
}

}  // namespace Zentoria::ArcadeWorld::Battle
