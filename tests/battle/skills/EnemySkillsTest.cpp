/*
 * Lets enemies strike a toughened hunter and checks reach, damage, numbers of shots, cool times
 * and what remains after a death. Foe sets up an enemy that is already in battle with him, Wounds
 * records what he takes, and CountShots tallies bullets by name. Some cases wait for the enemy to
 * attack by itself, others call OnTimingEvent_Enemy to fire at a chosen moment. The table of
 * specials drives two of the cases, each of which ends its rounds with Dismiss so that nothing
 * carries over into the next row.
 */
#include "battle/Bullet.h"
#include "battle/Effect.h"
#include "battle/skills/EnemySkillContainer.h"
#include "battle/skills/SkillTest.h"
#include "data/statics/SkillData.h"

namespace Zentoria {

namespace {

using enum E_SkillKeyType;

// One special attack and what it should show. The chapter in the key and in the enemy's name can
// differ, as for SK_CH5_Devil_Boss and CH6_Devil_Boss, so neither can be derived from the other.
struct Special {
    E_SkillKeyType key;
    std::string_view enemy;
    std::string_view warning;
    // A std::string, unlike its neighbours, because it indexes the map that CountShots returns,
    // and operator[] there does not take a string_view.
    std::string bullet;
    // Counts only bullets of exactly this name; any others that the attack spawns are left out.
    int count;
    float ahead = 0.0f;  ///< From the warning's root to a point in its red.
};

// Several rows share a warning, such as FX_WarningCircle, so a warning's name does not tell whose
// it is. Rows that give no distance are tested right at the warning's root.
const std::vector<Special> Specials{
    {SK_CH1_Slime_Elite, "CH1_Slime_Elite", "FX_WarningCircle", "B_Slime_Elite_Skill", 1},
    {SK_CH1_Wood_Elite, "CH1_Wood_Elite", "FX_Wood_Elite_Skill", "B_Wood_Elite_Skill", 3},
    {SK_CH2_Mimic_Elite, "CH2_Mimic_Elite", "FX_Mimic_Elite_Skill", "B_Mimic_Elite_Skill", 1},
    {SK_CH2_Spider_Elite, "CH2_Spider_Elite", "FX_WarningCircle", "B_Spider_Boss_Skill", 3},
    {SK_CH2_Golem_Elite, "CH2_Golem_Elite", "FX_Golem_Elite_Skill", "B_Golem_Elite_Skill", 1, 4.0f},
    {SK_CH3_Wood_Elite, "CH3_Wood_Elite", "FX_Wood_Elite_02_Skill", "B_Wood_Elite02_Skill", 3},
    {SK_CH3_Skeleton_Elite, "CH3_Skeleton_Elite", "FX_Skeleton_Boss_Skill", "B_Skeleton_Boss_Skill", 1, 3.2f},
    {SK_CH3_Golem_Boss, "CH3_Golem_Boss", "FX_Gargoyle_Skill", "B_Gargoyle_Skill", 3},
    {SK_CH4_SnowMan_Elite, "CH4_SnowMan_Elite", "FX_Golem_Elite_Skill", "B_Snowman_Boss_Skill", 1, 6.5f},
    {SK_CH4_IceSkeleton_Elite, "CH4_IceSkeleton_Elite", "FX_IceSkeleton_Boss_Skill", "B_IceSkeleton_Boss_Skill", 1},
    {SK_CH4_WolfMan_Elite, "CH4_WolfMan_Elite", "FX_WolfMan_Elite_Skill", "B_WolfMan_Elite_Skill", 3, 4.0f},
    {SK_CH5_HellDog_Elite, "CH6_HellDog_Elite", "FX_HellDog_Elite_Skill", "B_HellDog_Elite_Skill", 1},
    {SK_CH5_SkullGoblin_Elite, "CH6_SkullGoblin_Elite", "FX_WarningCircle", "B_SkullGoblin_Elite_Skill", 5},
    {SK_CH5_PigKing_Elite, "CH6_PigKing_Elite", "FX_PigKing_Boss_Skill", "B_PigKing_Boss_Skill", 1, 6.0f},
    {SK_CH5_Devil_Boss, "CH6_Devil_Boss", "FX_Devil_Skill", "B_Devil_Skill", 4},
    {SK_CH5_Chicken_Elite, "CH5_Chicken_Elite", "FX_WarningCircle", "B_Chicken_Elite_Skill", 3},
    {SK_CH5_Flower_Elite, "CH5_Flower_Elite", "FX_WarningCircle", "B_Flower_Elite_Skill", 3},
    {SK_CH5_Elf_Elite, "CH5_Elf_Elite", "FX_Elf_Elite_Skill", "B_Elf_Elite_Skill", 12, 1.2f},
};

class EnemySkillTest : public SkillTest {
protected:
    void SetUp() override {
        Begin();
        // The hunter must neither kill the enemy under test nor die from its blows, as both would
        // cut a measurement short.
        Hunter().SetNotAttack(true);
        Toughen(Hunter());
    }

    /// A dummy that faces the hunter as its target.
    Enemy& Foe(std::string_view key, float gap = 1.0f) {
        Enemy& enemy = Dummy(gap, key);
        Wait(0.1);
        enemy.EnterBattle(&Hunter());
        enemy.SetBattleTarget(&Hunter());
        // The first call sets the direction and the second completes the turn at once, so that a
        // blow fired right afterwards already goes toward the hunter.
        enemy.SetLookVector_Smooth(Hunter().Position() - enemy.Position());
        enemy.Look_LookVector_Immediately();
        return enemy;
    }

    /// A hanging warning is a child of its elite.
    static Node* WarningOf(const Enemy& enemy, std::string_view key) {
        // Looks among the effects and bullets placed in the world first and then below the enemy
        // itself. The result is null while there is no warning, which callers use to wait for one.
        const std::vector<Node*> placed = Live(key);
        return placed.empty() ? enemy.GetNode().Find(key) : placed.front();
    }
};

TEST_F(EnemySkillTest, EveryPlainBlowReachesAsFarAsItsRowFromAnyBody) {
    for (const E_SkillKeyType key : {SK_BA_MeleeEnemy, SK_BA_RangedEnemy, SK_BA_MeleeEnemyBoss, SK_BA_SkillEnemyBoss}) {
        const float range = SkillData::Get(Enum::ToInt(key))->SkillRange;
        for (const std::string_view body : {"CH1_Slime_2", "CH6_Devil_Boss"}) {
            // A range of 1.0 must hit once at a gap of 1.0 and miss at 1.5. The gap runs from body
            // to body, so the small and the large enemy have to give the same answer.
            for (const auto& [gap, hits] : {std::pair(range, 1u), std::pair(range + 0.5f, 0u)}) {
                Enemy& enemy = Foe(body, gap);
                const Wounds wounds(Hunter());
                BattleSkillManager::OnTimingEvent_Enemy(key, &enemy, 0);
                Wait(0.3);
                EXPECT_EQ(wounds.amounts.size(), hits) << Enum::Name(key) << " of " << body << " at " << gap;
                Dismiss(enemy);
            }
        }
    }
}

TEST_F(EnemySkillTest, EverySpecialHurtsAHunterWhoStandsInItsWarning) {
    for (const Special& special : Specials) {
        SCOPED_TRACE(Enum::Name(special.key));
        Enemy& enemy = Foe(special.enemy);
        // Also refills his hit points, which the previous special has reduced.
        Toughen(Hunter());
        // The enemy may attack by itself only until the warning appears. It is then held back
        // again, so that a second special cannot add to the count.
        enemy.SetNotAttack(false);
        ASSERT_TRUE(RunUntil([&] { return WarningOf(enemy, special.warning) != nullptr; }, 40.0));
        enemy.SetNotAttack(true);

        // The distance is taken along the warning's own forward axis, so the point stays inside
        // the red whichever way the warning is turned.
        Hunter().ForceMove(WarningOf(enemy, special.warning)->TransformPoint(Math::Forward * special.ahead));
        const Wounds wounds(Hunter());
        EXPECT_EQ(CountShots(4.5)[special.bullet], special.count);
        const float share = SkillData::Get(Enum::ToInt(special.key))->DamageMultPerBullet();
        // The fraction is dropped: a share of 0.3335 of an attack power of 1000 is expected as
        // 333.
        const auto expected = Math::Truncate<std::int64_t>(share * static_cast<float>(enemy.AttackPower()));
        // One matching wound is enough, because other amounts may be recorded in the same 4.5
        // seconds.
        EXPECT_GE(std::ranges::count(wounds.amounts, expected), 1)
            << expected << " in " << testing::PrintToString(wounds.amounts);
        Dismiss(enemy);
    }
}

TEST_F(EnemySkillTest, ARespawnedEliteFiresNothingOfItsLastLife) {
    for (const Special& special : Specials) {
        SCOPED_TRACE(Enum::Name(special.key));
        Enemy& enemy = Foe(special.enemy);
        BattleSkillManager::OnTimingEvent_Enemy(special.key, &enemy, 0);
        const std::size_t firedAtOnce = Live(special.bullet).size();
        enemy.Die();

        // Proves that the dead enemy's object is used again. With a different object, the checks
        // below would say nothing about leftovers from the last life.
        ASSERT_EQ(&Dummy(6.0f, special.enemy), &enemy);
        const Vec3 place = enemy.Position();
        EXPECT_EQ(enemy.GetNode().Find(special.warning), nullptr);
        // CountShots also counts bullets that are still in the air when it starts, so the expected
        // number is what was fired before the death and not zero.
        EXPECT_EQ(CountShots(3.5)[special.bullet], firedAtOnce);
        EXPECT_LT(Math::Distance(enemy.Position(), place), 0.1f) << "The jump went on";
        Dismiss(enemy);
    }
}

TEST_F(EnemySkillTest, ATornadoThatIsFiredAgainHasOneEmitter) {
    Enemy& golem = Foe("CH2_Golem_Elite");
    BattleSkillManager::OnTimingEvent_Enemy(SK_CH2_Golem_Elite, &golem, 1);
    Wait(0.25);
    Node* tornado = Live("B_Golem_Elite_Skill").at(0);
    tornado->Get<Bullet>()->Die();
    BattleSkillManager::OnTimingEvent_Enemy(SK_CH2_Golem_Elite, &golem, 1);
    // The same node has to come back from the dead bullet. Only then could an emitter from its
    // first use still be running and push the hit boxes beyond the three expected in one second.
    ASSERT_EQ(Live("B_Golem_Elite_Skill").at(0), tornado);
    EXPECT_EQ(CountShots(1.0)["B_Golem_Elite_Skill_HitBox"], 3);
}

TEST_F(EnemySkillTest, ElitesOfOneKindShareTheirCycle) {
    const std::array spiders{&Foe("CH2_Spider_Elite"), &Foe("CH2_Spider_Elite", 4.0f)};
    std::vector<int> lobs;
    for (int strike = 0; strike < 5; ++strike) {
        BattleSkillManager::OnTimingEvent_Enemy(SK_CH2_Spider_Elite, spiders[strike % 2], 0);
        lobs.push_back(CountShots(2.2)["B_Spider_Boss_Skill"]);
    }
    // The count runs across both spiders: strikes 0 and 3 throw three each, though different
    // spiders make them. If each kept its own cycle, the result would be 3, 3, 0, 0, 0.
    EXPECT_EQ(lobs, (std::vector{3, 0, 0, 3, 0}));
}

TEST_F(EnemySkillTest, TheSharedCoolTimeNeverShortensASkillsOwn) {
    Enemy& slime = Foe("CH1_Slime_Elite");
    EnemySkillContainer skills;
    skills.Init(&slime, std::array{SK_BA_MeleeEnemy, SK_CH1_Slime_Elite, SK_BA_MeleeEnemy});
    // This container belongs to no running enemy, so its cool times advance only while this helper
    // calls Update. The false result makes it last the full time.
    const auto run = [&](double seconds) {
        static_cast<void>(RunUntil([&] { return skills.Update(), false; }, seconds));
    };

    int specials = 0;
    for (int pick = 0; pick < 2000; ++pick) {
        specials += skills.GetRandomSkillKey(true) == SK_CH1_Slime_Elite ? 1 : 0;
    }
    // The plain attack weighs 1 here. With a SkillRate of 1 the special should come up in 0.5 of
    // the picks; if the repeated key counted twice it would be 0.33, far outside the tolerance.
    const auto weight = static_cast<float>(SkillData::Get(SkillData::SK_CH1_Slime_Elite)->SkillRate);
    EXPECT_NEAR(static_cast<float>(specials) / 2000.0f, weight / (weight + 1.0f), 0.04f)
        << "A key listed twice counts once";

    // The order matters: the shared second starts after the skill's own four and must not
    // overwrite them.
    skills.StartCoolTime(SK_CH1_Slime_Elite, 4.0f);
    skills.StartGolbalGoolTime(1.0f);
    EXPECT_FALSE(skills.IsSkillAvailable(&Hunter()));
    EXPECT_FALSE(skills.TryExecuteSkill(&Hunter()));
    run(1.2);
    EXPECT_TRUE(skills.IsSkillAvailable(&Hunter()));
    // After 1.2 seconds the shared time is over but the special still has 2.8 to go, so the plain
    // attack is the only candidate. Another 3.0 seconds bring the total to 4.2 and free the
    // special too.
    EXPECT_EQ(skills.GetRandomSkillKey(true), SK_BA_MeleeEnemy);
    run(3.0);
    EXPECT_TRUE(skills.IsCoolTimeReady(SK_CH1_Slime_Elite));
}

}  // namespace

}  // namespace Zentoria
