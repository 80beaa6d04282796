/*
 * Checks the arithmetic and the state rules of units on dummies spawned in a peaceful game:
 * damage, healing, knock-backs, targets and summed weapon bonuses. The dummies get round numbers
 * for health, so each expected value can be worked out by hand. Errors that a test provokes are
 * collected with TakeErrors and matched exactly, so an additional one fails it too.
 */
#include "gear/weapons/WeaponManager.h"
#include "runtime/TimeManager.h"
#include "world/EnemyTest.h"
#include "world/characters/PlayerStatsCalculator.h"

namespace Zentoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UnitTest : public EnemyTest {
protected:
    static Enemy& Dummy(std::int64_t maxHp, Vec3 position = Clearing) {
        Enemy& dummy = Spawn(EnemyData::CH1_Slime_2, position);
        dummy.OriginStat().SetMaxHp(maxHp);
        // After SetMaxHp, so that the dummy starts with the new maximum as its health.
        dummy.ResetFullHp();
        return dummy;
    }
};

TEST_F(UnitTest, CriticalAndSkillMultipliersApplyOnlyWhereTheyBelong) {
    struct Case {
        std::int64_t amount;
        bool hasAttacker;
        bool isCrit;
        bool isBasic;
        float critDamage;
        std::int64_t dealt;
    };
    BeginInPeace();
    Enemy& dummy = Dummy(100'000);
    Hunter().OriginStat().SetSkillDamageMult(1.5f);

    // Without an attacker a critical hit multiplies by 1.5, and the skill multiplier is not
    // applied. With one, both multiply: 100 * 1.5 * 2 = 300. Fractions are dropped, so 101 * 1.5
    // gives 151. A critical hit adds at least one, which turns 100 into 101 at a multiplier of 1,
    // and 0 into 1.
    for (const Case& hit : {Case{100, true, false, true, 2, 100}, Case{100, true, true, true, 2, 200},
                            Case{100, false, true, true, 2, 150}, Case{100, true, true, true, 1, 101},
                            Case{0, true, true, true, 2, 1}, Case{101, true, false, false, 2, 151},
                            Case{100, false, false, false, 2, 100}, Case{100, true, true, false, 2, 300}}) {
        Hunter().OriginStat().SetCritDamage(hit.critDamage);
        const std::int64_t before = dummy.Hp();
        EXPECT_EQ(dummy.Damaged(hit.amount, hit.hasAttacker ? &Hunter() : nullptr, hit.isCrit, hit.isBasic), hit.dealt);
        // The reported damage must be what the health really lost.
        EXPECT_EQ(before - dummy.Hp(), hit.dealt);
    }
}

TEST_F(UnitTest, OverkillIsReportedInFullAndTheDeadTakeNothing) {
    BeginInPeace();
    Enemy& dummy = Dummy(30);
    EXPECT_EQ(CharacterBase::Identify(dummy.Collider()), &dummy);

    // The critical multiplier must not overflow the largest amount. The result is the whole blow,
    // not the 30 points that were there to lose.
    EXPECT_EQ(dummy.Damaged(std::numeric_limits<std::int64_t>::max(), nullptr, true, true),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(dummy.IsAlive());
    EXPECT_EQ(CharacterBase::Identify(dummy.Collider()), nullptr);

    EXPECT_EQ(dummy.Damaged(5, nullptr, false, true), 0);
    // Healing does not bring back the dead.
    dummy.HealFullHp();
    EXPECT_EQ(dummy.Hp(), 0);
    // Of all the calls on the dead unit, this second death is the one that reports an error.
    dummy.Die();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("이미 죽은 유닛을")));
}

TEST_F(UnitTest, HealsRoundUpAndStopAtTheMaximum) {
    BeginInPeace();
    Enemy& thief = Dummy(100);
    Enemy& victim = Dummy(100);
    thief.SetHp(50);

    // Rounds up even from a whole number: 5.0 heals 6, so 50 becomes 56.
    thief.Heal(5.0f, false);
    EXPECT_EQ(thief.Hp(), 56);
    // A negative heal is ignored and does no damage.
    thief.Heal(std::int64_t{-9}, false);
    EXPECT_EQ(thief.Hp(), 56);

    thief.OriginStat().SetVampRate(0.5f);
    // Half of 9 is 4.5, which heals 5. The blow on the invincible victim deals 0, yet the same
    // rounding still heals 1.
    victim.Damaged(9, &thief, false, true);
    EXPECT_EQ(thief.Hp(), 61);
    victim.SetInvincible(true);
    EXPECT_EQ(victim.Damaged(9, &thief, false, true), 0);
    EXPECT_EQ(thief.Hp(), 62);

    thief.Heal(std::numeric_limits<float>::infinity(), false);
    EXPECT_EQ(thief.Hp(), 100);
}

TEST_F(UnitTest, AKnockBackFreezesWithTheGameAndEndsAtAWall) {
    BeginInPeace();
    Hunter().ForceMove({0, 0, WallZ - 8});
    const Vec3 start{4, 0, WallZ - 3};
    Enemy& dummy = Dummy(100, start);
    Wait(0.5);

    // The height in the direction must not shorten the way: he lands two units ahead on the
    // ground, as the distance says.
    dummy.KnockBack({0, 5, 3}, 2, 1);
    Wait(0.2);
    TimeManager::StartStopMotion(0.5f);
    Wait(0.05);
    const Vec3 frozen = dummy.Position();
    EXPECT_GT(frozen.y, 0.5f);
    // With the 0.05 before it this stays within the 0.5 seconds of stop motion, so he must hang
    // where he was.
    Wait(0.3);
    EXPECT_THAT(dummy.Position(), IsNear(frozen, 0.01f));
    ASSERT_TRUE(RunUntil([&] { return !dummy.InAirborne(); }, 1.0));
    EXPECT_THAT(dummy.Position(), IsNear(start + Math::Forward * 2.0f, 0.15f));

    // He stands about one unit before the wall, so a push of four would carry him through it. He
    // has to stop with his collider touching it.
    dummy.KnockBack(Math::Forward, 4, 0);
    ASSERT_TRUE(RunUntil([&] { return !dummy.InAirborne(); }, 2.0));
    EXPECT_NEAR(dummy.Position().z, WallZ - dummy.ColRadius(), 0.2f);
}

TEST_F(UnitTest, ATargetThatDiesGivesWayToTheNextAtOnce) {
    BeginInPeace();
    Enemy& watcher = Dummy(100);
    Enemy& near = Dummy(100, Clearing + Math::Right);
    Enemy& far = Dummy(100, Clearing - Math::Right * 2.0f);
    // The far one is added first and is also the one named in EnterBattle, so choosing the near
    // one can come from the distance alone.
    watcher.Add_EnemyInAtkRangeCount(&far);
    watcher.Add_EnemyInAtkRangeCount(&near);
    watcher.EnterBattle(&far);
    EXPECT_EQ(watcher.BattleTarget(), &near);

    near.Die();
    EXPECT_EQ(watcher.BattleTarget(), &far);
    far.Die();
    EXPECT_FALSE(watcher.InBattle());
}

TEST_F(UnitTest, AnUnknownStateLeavesTheUnitWhereItIs) {
    BeginInPeace();
    Enemy& dummy = Dummy(100);
    // The dummy has no such state, so it stays idle and reports the key once.
    dummy.ChangeState(E_UnitState::Carry);
    EXPECT_TRUE(dummy.IsIdleState());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Carry")));
}

TEST_F(UnitTest, WeaponBonusesAddUpAndBuffedStatsSaturate) {
    using enum E_BonusOption;
    BeginInPeace();
    for (const int slot : {0, 1}) {
        const int id = WeaponManager::AcquireWeapon(1001, false, false);
        WeaponManager::GetWeaponStatus(id)->SetBonusOptions(
            {{DpsMult, 0.25f}, {SkillCooldownAdd, 0.3f}, {AtkSpdMult, 0.25f}});
        ASSERT_TRUE(WeaponManager::EquipWeapon(id, slot, true));
    }
    PlayerStatsCalculator calculator;
    calculator.RecalculateAllBuffs();
    // The second call must replace the totals of the first, not add to them.
    calculator.RecalculateAllBuffs();

    UnitStat stat;
    stat.SetDPS(100);
    stat.SetMaxHp(5'000'000'000);
    calculator.ApplyTotalBuffs(stat);
    // Bonuses are summed before they are applied: 100 * (1 + 0.25 + 0.25) = 150, where multiplying
    // them in turn would give 156. The cooldown sum of 0.6 is capped at 0.5, and the five billion
    // health at the 32-bit maximum.
    EXPECT_EQ(stat.DPS(), 150);
    EXPECT_EQ(stat.SkillCoolDownRate(), 0.5f);
    EXPECT_EQ(stat.FinalAtkSpd(), 1.5f);
    EXPECT_EQ(stat.OriginAtkSpd(), 1.0f);
    EXPECT_EQ(stat.MaxHp(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Zentoria
