/*
 * Checks the weapons' skills in the hand and in flight: damage per use, cool times, which skill
 * may execute, the cool time icons and the aiming markers. Wield and SkillOf supply a weapon and
 * one of its skills. From there a case either lets the fight run until the container picks the
 * skill, or calls the container and OnTimingEvent itself to control the exact order. Several cases
 * stop the world with a stop motion to separate what is frozen from what keeps running.
 */
#include "battle/skills/MonoSkillContainer.h"
#include "battle/skills/SkillTest.h"
#include "battle/skills/aiming/SkillAimingManager.h"
#include "battle/skills/hud/SkillCoolTimeViewList.h"
#include "data/statics/SkillData.h"
#include "data/statics/WeaponData.h"
#include "engine/ui/Image.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/TimeManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {

namespace {

using enum E_SkillKeyType;

// The parameter is true for a flying weapon and false for one in the hand.
class EveryWeaponSkill : public SkillTest, public testing::WithParamInterface<bool> {};

// From the edge of its range, so that a hit box that is too short shows, and on a small enemy, so that one too high
// does.
TEST_P(EveryWeaponSkill, DealsWhatItsRowPromisesInOneUse) {
    const bool isFlying = GetParam();
    Hunter().SetNotAttack(isFlying);
    int skillCount = 0;
    for (const auto& [key, name] : Enum::Members<E_SkillKeyType>) {
        // Keys without a skill class are passed over silently, which is why the total is checked
        // at the end: a class that can no longer be found would otherwise go unnoticed.
        if (BattleSkillManager::GetSkillBaseType(Enum::ToInt(key)) == nullptr) {
            continue;
        }
        SCOPED_TRACE(name);
        ++skillCount;
        const SkillData& row = *SkillData::Get(Enum::ToInt(key));
        Weapon& weapon = Wield(key, isFlying);
        // A flying weapon runs its skills in a container of its own, while a held one uses the
        // hunter's.
        MonoSkillContainer& container = isFlying ? *weapon.SkillContainer() : Hunter().SkillContainer();
        BattleSkillBase& skill = SkillOf(weapon, row.IsBasicAttack);
        if (!row.IsBasicAttack) {
            // A new passive skill waits one whole cool time, which could outlast the 3 seconds
            // allowed below.
            skill.FinishCoolTime_Force();
        }
        Enemy& dummy = Dummy(row.SkillRange - 0.1f);
        const Wounds wounds(dummy);

        ASSERT_TRUE(RunUntil([&] { return container.CurExcutingSkill() == &skill; }, 3.0));
        if (!row.IsBasicAttack) {
            // Only now: a flying weapon sets off for its skill when its basic attack is ready too.
            container.RemoveSkillBase(&SkillOf(weapon, true));
        }
        ASSERT_TRUE(RunUntil([&] { return container.CurExcutingSkill() == nullptr; }, 2.0));
        // Removing the skill leaves exactly one use to measure, and the wait that follows lets
        // bullets and late strikes of that use arrive.
        container.RemoveSkillBase(&skill);
        Wait(2.0);

        const WeaponData& kind = *weapon.Data();
        // A basic attack deals one attack's part of the DPS: at an AtkSpeed of 2 and a
        // SplashAtkCount of 1 the share is 0.5, so 1000 from the hunter and 100 from the weapon
        // promise 550. A passive skill with a TotalDPSMult of 3 promises 3300. Either may be off
        // by 2 percent.
        const float share = row.IsBasicAttack ? 1.0f / (kind.AtkSpeed * kind.SplashAtkCount) : row.TotalDPSMult;
        const float promised = share * static_cast<float>(Attack + weapon.Status()->DPS());
        EXPECT_NEAR(static_cast<float>(wounds.Total()), promised, 0.02f * promised);
        EXPECT_GE(std::ssize(wounds.amounts), row.BulletCount);
        Dismiss(dummy);
    }
    // Needs updating whenever a skill with a class is added or removed.
    EXPECT_EQ(skillCount, 48);
}

INSTANTIATE_TEST_SUITE_P(Skills, EveryWeaponSkill, testing::Bool(),
                         [](const auto& info) { return info.param ? "Flying" : "InHand"; });

TEST_F(SkillTest, ACoolTimeFollowsTheStatsAndStandsStillInAStopMotion) {
    const Weapon& weapon = Wield(SK_NailDrop);
    BattleSkillBase& skill = SkillOf(weapon, false);
    EXPECT_FLOAT_EQ(skill.RemainTime(), skill.Data()->CoolTime) << "A new skill waits one cool time";
    EXPECT_FALSE(skill.EnterSkill(&Hunter(), nullptr));

    Hunter().OriginStat().SetSkillCoolDownRate(0.5f);
    Hunter().OriginStat().SetFinalAtkSpd(4.0f);
    // The changed stats take effect when a cool time starts, so both skills are restarted before
    // their times are read.
    skill.RestartCoolTime();
    SkillOf(weapon, true).RestartCoolTime();
    // Four attacks a second leave 1 / 4 = 0.25 seconds between them.
    EXPECT_FLOAT_EQ(SkillOf(weapon, true).RemainTime(), 0.25f);

    TimeManager::StartStopMotion(1.0f);
    Wait(0.9);
    // The stop motion lasts a full second, so after 0.9 the passive skill still has all of its
    // halved time left.
    EXPECT_FLOAT_EQ(skill.RemainTime(), skill.Data()->CoolTime * 0.5f);
    // The extra 0.2 covers the last 0.1 of the stop motion and leaves 0.1 to spare.
    Wait(skill.RemainTime() + 0.2);
    EXPECT_EQ(Hunter().SkillContainer().CurPreparedPassiveSkill(), &skill);
}

TEST_F(SkillTest, OneSkillExecutesAtATimeAndPassiveOnesWaitForTheGlobalCoolTime) {
    const Weapon& weapon = Wield(SK_RoundBash);
    BattleSkillBase& basic = SkillOf(weapon, true);
    BattleSkillBase& passive = SkillOf(weapon, false);
    MonoSkillContainer& container = Hunter().SkillContainer();
    basic.FinishCoolTime_Force();
    passive.FinishCoolTime_Force();

    // Both skills are ready and both are asked for. The first one takes the turn, and the second
    // request must not displace it.
    container.ActivateBasicAttack(nullptr);
    container.ActivatePassiveSkill(nullptr);
    EXPECT_EQ(container.CurExcutingSkill(), &basic);
    // The cool time ends while the skill still executes. FinishSkill must then leave it prepared,
    // or that readiness would be lost.
    basic.FinishCoolTime_Force();
    container.FinishSkill();
    EXPECT_EQ(container.CurPreparedBasicAttackSkill(), &basic) << "It became ready again during its clip";

    BattleSkillManager::StartGlobalCoolTime();
    container.ActivatePassiveSkill(nullptr);
    EXPECT_EQ(container.CurExcutingSkill(), nullptr);
    Wait(BattleSkillManager::GlobalCoolTime() + 0.1);
    container.ActivatePassiveSkill(nullptr);
    EXPECT_EQ(container.CurExcutingSkill(), &passive);
    // Executing a passive skill starts the global cool time by itself, without the explicit call
    // made above.
    EXPECT_FALSE(BattleSkillManager::GlobalCoolTimeReady());

    container.FinishSkill();
    EXPECT_EQ(container.CurPreparedPassiveSkill(), nullptr);
    // Nothing is executing any more, so this second call must report exactly one error.
    container.FinishSkill();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SkillTest, ASwapInMidAttackCostsTheNewWeaponNoTurn) {
    MonoSkillContainer& container = Hunter().SkillContainer();
    SkillOf(Wield(SK_BA_Sword), true).FinishCoolTime_Force();
    container.ActivateBasicAttack(nullptr);

    BattleSkillBase& next = SkillOf(Wield(SK_BA_Gun), true);
    // Changing the weapon already ends the old attack in the container, before its clip reports an
    // end.
    EXPECT_EQ(container.CurExcutingSkill(), nullptr);
    next.FinishCoolTime_Force();
    // Stands for the late end of the old weapon's clip. It must not use up the turn of the new
    // weapon's attack, which is ready by now.
    container.FinishSkill();
    EXPECT_EQ(container.CurPreparedBasicAttackSkill(), &next);
}

TEST_F(SkillTest, ALargeEnemyTakesOneOfThreeBlastsOrBolts) {
    Hunter().SetNotAttack(true);
    for (const E_SkillKeyType key : {SK_TripleGroundExpl, SK_BA_CrossBow}) {
        SCOPED_TRACE(Enum::Name(key));
        // The crossbow's key is a basic attack and the other one a passive skill, hence the
        // comparison as the second argument.
        BattleSkillBase& skill = SkillOf(Wield(key), key == SK_BA_CrossBow);
        Enemy& boss = Dummy(1.6f, "CH6_Devil_Boss");
        Hunter().SetLookVector_Smooth(boss.Position() - Hunter().Position());
        // OnTimingEvent is called directly below, so the hunter is turned to the boss by hand
        // first.
        Hunter().Look_LookVector_Immediately();
        const Wounds wounds(boss);
        for (const std::size_t use : {1u, 2u, 3u}) {
            skill.OnTimingEvent(0);
            Wait(0.6);
            // The count is cumulative: 1, 2 and 3 wounds after three uses. If every blast or bolt
            // hurt the same enemy, it would be 3, 6 and 9.
            EXPECT_EQ(wounds.amounts.size(), use);
        }
        Dismiss(boss);
    }
}

TEST_F(SkillTest, RepeatedStrikesKeepTheirRhythmInAStopMotionAndEndWithTheWeapon) {
    const std::string strike = "B_ElectricField_HitBox";
    // The two seconds outlast both counts together, 0.65 and 1.0, so the whole case plays in the
    // stopped world.
    TimeManager::StartStopMotion(2.0f);
    SkillOf(Wield(SK_ElectricField), false).OnTimingEvent(0);
    EXPECT_EQ(CountShots(0.65)[strike], 3);
    Wield(SK_BA_Sword);
    // A new count starts with an empty memory and finds the three hanging strikes again. A fourth
    // would mean that the field went on after its weapon was replaced.
    EXPECT_EQ(CountShots(1.0)[strike], 3) << "Those three still hang in the stopped world";
}

TEST_F(SkillTest, TheRowShowsEachPassiveSkillAndHowFarItHasRecovered) {
    auto& row = *ViewManager::GetView<SkillCoolTimeViewList>();
    const auto icons = [&] { return row.GetNode().GetAllInChildren<SkillCoolTimeView>(); };
    EXPECT_TRUE(icons().empty());
    Tap("BTN_TogglePosition");
    EXPECT_EQ(row._skillCoolTimeViewContainer, row._skillContainerList.at(1)) << "The button works without a skill";

    Wield(SK_Stings);
    const BattleSkillBase& second = SkillOf(Wield(SK_BatFire, true), false);
    ASSERT_EQ(icons().size(), 2u);
    EXPECT_EQ(icons()[1]->Data(), second.Data());

    // Takes the place of the held weapon only, so its icon goes and the flying weapon's stays.
    Wield(SK_BA_Sword);
    // Waits until a quarter of the cool time is left: with 8 seconds in all, 2 remain and the fill
    // has to read 0.25.
    Wait(second.RemainTime() - second.Data()->CoolTime * 0.25);
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_NEAR(icons()[0]->IMG_Fill->FillAmount(), 0.25f, 0.02f);

    // Each tap moves on to the next position. The fourth tap of this loop hides the icons and the
    // fifth brings them back.
    for (const std::size_t shown : {1u, 1u, 1u, 0u, 1u, 1u}) {
        Tap("BTN_TogglePosition");
        Wait(0.5);
        EXPECT_EQ(icons().size(), shown);
    }
}

TEST_F(SkillTest, AMarkerLeavesAtTheEndOfItsLifeAndOneWithoutStaysUntilCancelled) {
    using enum E_SkillAimingType;
    const SkillAimingStatus aim{.WorldPosition = {2, 0, 3}, .Radian = Math::Pi / 2};
    // The node is kept by reference and read again after the marker has left, so leaving has to
    // deactivate it and not destroy it.
    const Node& brief = SkillAimingManager::ShowAimingView(Straight, aim, 2.0f, 5.0f, 0.5f, nullptr)->GetNode();
    // A quarter turn points forward along x, which shows that the angle is taken in radians.
    EXPECT_NEAR(brief.Forward().x, 1.0f, 1e-4f);
    Wait(0.6);
    EXPECT_FALSE(brief.IsActiveSelf());

    SkillAimingViewBase& lasting = *SkillAimingManager::ShowAimingView(Straight, aim, -1.0f, nullptr);
    // Four times as long as the brief marker lived, and this one must still be there.
    Wait(2.0);
    EXPECT_TRUE(lasting.GetNode().IsActiveSelf());
    EXPECT_EQ(lasting.Height(), 1.0f);
    lasting.CancelSkillAiming();
    EXPECT_FALSE(lasting.GetNode().IsActiveSelf());

    // An unknown type gives no view and exactly one error, so a caller has to be ready for null.
    EXPECT_EQ(SkillAimingManager::ShowAimingView(Unknown, aim, 1.0f, nullptr), nullptr);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace Zentoria
