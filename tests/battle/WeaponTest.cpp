/*
 * Plays out fights with held and flying weapons and checks their damage, state changes, formation,
 * loot and respawn. The WeaponTest cases build on the SkillTest helpers, which set the hunter
 * against a rooted dummy, while the FightTest cases plan their own run and start it with Begin.
 * Most steps wait through RunUntil with a limit in seconds, so a state that is not reached in time
 * fails the case instead of hanging it.
 */
#include "battle/BattleManager.h"
#include "battle/numbers/DmgFontManager.h"
#include "battle/skills/MonoSkillContainer.h"
#include "battle/skills/SkillTest.h"
#include "battle/weapons/WeaponSlotManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/WeaponData.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/GlobalEventManager.h"
#include "world/EnemyTest.h"

namespace Zentoria {
namespace {

constexpr int Dagger = 1001;
constexpr int Sword = 2001;
constexpr int Gun = 5001;

// Acquires a further weapon on each call and unlocks the maximum number of slots first, so that a
// case can fill a slot without earning it. The result is the number that AcquireWeapon gave, which
// EquipWeapon takes in place of the row's id.
int SendFlying(int weaponID, int slot) {
    const int owned = WeaponManager::AcquireWeapon(weaponID, false, false);
    WeaponManager::SetUnlockedSlotCount(WeaponManager::C_WEAPON_SLOT_COUNT_MAX);
    WeaponManager::EquipWeapon(owned, slot);
    return owned;
}

// Slots count from 1 when equipping but from 0 in this list, so slot 1 is entry 0. The lookup is
// made afresh on each call, which matters after a slot is refilled: a reference kept from before
// would still name the replaced weapon.
Weapon& Flying(int slot) {
    return *Player::Instance()->_weaponSlotManager->Weapons().At(slot - 1);
}

using WeaponTest = SkillTest;

TEST_F(WeaponTest, EveryRowHasItsObjectsAndItsIcon) {
    for (const WeaponData* row : WeaponData::GetAllData()) {
        SCOPED_TRACE(row->Name);
        // A row without a prefab for the other hand falls back to its main one, which is then
        // simply checked twice.
        for (const std::string& prefab :
             {row->Prefab, row->Prefab_AltHand.empty() ? row->Prefab : row->Prefab_AltHand}) {
            const TemplatePtr origin = Template::Load(std::string(Weapon::TemplateFolder) + prefab);
            // The null check comes first, so a missing template fails this row and the loop still
            // goes on to the others.
            EXPECT_TRUE(origin && origin->Instantiate<Weapon>());
        }
        EXPECT_TRUE(Sprite::Load("Weapon/Icons_Face/" + row->IconSprite));
    }
}

TEST_F(WeaponTest, EveryCategoryKeepsHittingInTheHandAndInFlight) {
    using enum E_SkillKeyType;
    for (const bool isFlying : {false, true}) {
        for (const E_SkillKeyType skill :
             {SK_BA_Dagger, SK_BA_Sword, SK_BA_MorningStar, SK_BA_CrossBow, SK_BA_Gun, SK_BA_Wand}) {
            SCOPED_TRACE(fmt::format("{} {}", skill, isFlying ? "flying" : "in the hand"));
            // While the weapon flies, the hunter himself holds back, so that the wounds counted
            // below come from the weapon alone.
            Hunter().SetNotAttack(isFlying);
            const Weapon& weapon = Wield(skill, isFlying);
            Enemy& enemy = Dummy(weapon.Data()->IsRanged ? 3.5f : 0.6f);
            const Vec3 post = enemy.Position();
            Wounds wounds(enemy);
            constexpr double Seconds = 8.0;
            // The comma expression puts the enemy back on its post at each check and then yields
            // false, so RunUntil lasts the full 8 seconds. Its result is false by design and is
            // dropped.
            static_cast<void>(RunUntil([&] { return enemy.ForceMove(post), false; }, Seconds));

            // An attack's damage is spread over that many hits, of which one enemy takes at least one.
            const double promised =
                static_cast<double>(weapon.OriginStat().DPS()) * Seconds / weapon.Data()->SplashAtkCount;
            // With a weapon DPS of 100 and a SplashAtkCount of 2, the promise is 100 * 8 / 2 =
            // 400, and totals between 280 and 500 pass. The wide band leaves room for attacks cut
            // by either end of the window.
            EXPECT_GT(static_cast<double>(wounds.Total()), promised * 0.7);
            EXPECT_LT(static_cast<double>(wounds.Total()), promised * 1.25);
            Dismiss(enemy);
            if (isFlying) {
                // Dismiss has let 3.5 seconds go by since the enemy died, so a flying weapon must
                // have come home by now.
                EXPECT_EQ(weapon.CurrentStateKey(), E_WeaponState::Idle);
                EXPECT_LT(Math::Distance(weapon.GetNode().Position(), weapon.AnchorPos()), 1.0f);
            }
        }
    }
}

// Replaces the flying weapon in each phase of its attack and then the held one while the hunter
// attacks. Both must go on fighting afterwards, since every later round waits for them to attack
// again.
TEST_F(WeaponTest, SwappingInMidAttackLeavesNobodyStuck) {
    Arm(Sword);
    SendFlying(Dagger, 1);
    Enemy& enemy = Dummy(0.6f);
    for (const E_WeaponState moment :
         {E_WeaponState::GoingAttack, E_WeaponState::Attacking, E_WeaponState::Returning}) {
        Toughen(Hunter());
        ASSERT_TRUE(RunUntil([=] { return Flying(1).CurrentStateKey() == moment; }, 3.0));
        // The Ref does not keep the weapon alive: it has to read as empty once the swap has
        // removed the weapon, which is checked at the end of the round.
        const Ref<Weapon> replaced = Flying(1);
        SendFlying(Dagger, 1);
        ASSERT_TRUE(RunUntil([] { return Hunter().IsAttackState(); }, 3.0));
        Arm(Dagger);
        Wait(0.1);
        EXPECT_FALSE(replaced);
    }
    ASSERT_TRUE(RunUntil([] { return Flying(1).CurrentStateKey() == E_WeaponState::Returning; }, 3.0));
    WeaponManager::UnequipSubWeaponAtSlot(0);
    // Lets blows that are already under way land before the count starts, so that the two wounds
    // expected below come from attacks made after the last change.
    Wait(0.3);
    Wounds wounds(enemy);
    Wait(3.0);
    EXPECT_GE(wounds.amounts.size(), 2u);
}

TEST_F(WeaponTest, ABasicAttackPlaysItsOwnClipWhileTheSkillWaitsForTheGlobalCoolTime) {
    Hunter().SetNotAttack(true);
    Weapon& weapon = Wield(E_SkillKeyType::SK_Stings, true);
    // With its own cool time out of the way, the global one is all that can hold the passive skill
    // back.
    SkillOf(weapon, false).FinishCoolTime_Force();
    Dummy(0.6f);
    const auto isAway = [&weapon] { return weapon.CurrentStateKey() != E_WeaponState::Idle; };

    // Restarts the global cool time at every check until the weapon leaves Idle, so its first
    // attack has to be the basic one. After that nobody restarts it, it runs out, and the skill's
    // clip must follow within 3 seconds.
    ASSERT_TRUE(RunUntil([&] { return BattleSkillManager::StartGlobalCoolTime(), isAway(); }, 3.0));
    EXPECT_TRUE(weapon.SkillContainer()->CurExcutingSkill()->IsBasicAttack());
    EXPECT_TRUE(weapon.Animator()->IsInState(Weapon::ANIM_HASH_ATTACK));
    EXPECT_TRUE(RunUntil([&] { return weapon.Animator()->IsInState(Weapon::ANIM_HASH_SKILL); }, 3.0));
    EXPECT_FALSE(weapon.SkillContainer()->CurExcutingSkill()->IsBasicAttack());
}

TEST_F(WeaponTest, AClipThatNeverEndsIsCutOffAndAnUnknownMoveTypeStays) {
    Hunter().SetNotAttack(true);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): a case no shipped row has; rows are not const objects.
    const_cast<WeaponData*>(WeaponData::Get(Gun))->MoveType_Enum = E_WeaponMoveType::Unknown;
    SendFlying(Gun, 1);
    // At speed zero the clip never reaches its end, so only a time limit can bring the weapon out
    // of its attack.
    Flying(1).Animator()->SetSpeed(0.0f);
    Dummy(3.0f);
    ASSERT_TRUE(RunUntil([] { return Flying(1).CurrentStateKey() == E_WeaponState::Attacking; }, 3.0));
    // The dummy stands 3 away, yet a weapon with an unknown move type attacks from its anchor
    // instead of flying over.
    EXPECT_LT(Math::Distance(Flying(1).GetNode().Position(), Flying(1).AnchorPos()), 1.0f);
    // The two waits run one after the other and enclose the cut-off: not within 3.9 seconds of the
    // attack being seen, but before 4.2.
    EXPECT_FALSE(RunUntil([] { return Flying(1).CurrentStateKey() == E_WeaponState::Idle; }, 3.9));
    EXPECT_TRUE(RunUntil([] { return Flying(1).CurrentStateKey() == E_WeaponState::Idle; }, 0.3));
}

using FightTest = EnemyTest;

TEST_F(FightTest, SavedWeaponsFanOutAgainAfterARestart) {
    EarlierRun([] {
        for (const int slot : {1, 2, 3}) {
            SendFlying(Sword, slot);
        }
    });
    Begin();
    // The push gives the hunter a new heading, and the wait gives the weapons time to follow it,
    // so the angles below are tested against where he looks now.
    Push(Math::Right, 0.5);
    Wait(1.0);
    const float facing = Math::Heading(Hunter().LookVector());
    // Three weapons stand 120 degrees apart, measured from his heading, with the second right
    // behind him.
    for (const auto& [slot, degrees] : {std::pair{1, 60.0f}, {2, 180.0f}, {3, 300.0f}}) {
        const Vec3 offset = Flying(slot).GetNode().Position() - Hunter().Position();
        // DeltaAngle takes care of the wrap: at a heading of 90, slot 3 belongs at 390, which has
        // to equal a measured 30.
        EXPECT_NEAR(Math::DeltaAngle(facing + degrees, Math::Heading(offset)), 0.0f, 0.5f) << slot;
        EXPECT_NEAR(offset.y, 1.2f, 0.01f);
    }
}

TEST_F(FightTest, OneAttackFromTheWindUpToTheRespawn) {
    PlanGroup({.key = EnemySpawnGroupData::CH1_Spawn_Slime_2,
               .enemy = EnemyData::CH1_Slime_2,
               .position = Clearing,
               .count = 1});
    Begin();
    ASSERT_TRUE(RunUntil([this] { return Living() == 1; }));
    Arm(Sword);
    Wait(1.1);
    Enemy& enemy = First();
    Wounds wounds(enemy);
    // With one hit point left the first blow kills, which is why exactly one wound is expected
    // later.
    enemy.SetHp(1);
    enemy.ForceMove(Hunter().Position() + Math::Forward * 1.7f);
    const auto kills = [] { return GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Kill); };
    ASSERT_EQ(kills(), 0);

    ASSERT_TRUE(RunUntil([] { return Hunter().IsAttackState(); }, 2.0));
    // The attack state begins with the wind-up, so 0.05 seconds into it the enemy must still be
    // alive although any blow would kill it.
    Wait(0.05);
    EXPECT_TRUE(enemy.IsAlive()) << "The blow must wait for the wind-up";
    ASSERT_TRUE(RunUntil([&] { return !enemy.IsAlive(); }, 1.0));
    const Vec3 deathPlace = enemy.Position();
    Wait(0.1);
    ASSERT_EQ(wounds.amounts.size(), 1u);
    const std::vector<DmgFont*> fonts = DmgFontManager::Instance()->GetNode().GetAllInChildren<DmgFont>();
    // The manager's children include numbers that are not on show, so the visible one has to be
    // picked out before its text is compared with the damage.
    const auto number = std::ranges::find_if(fonts, &DmgFont::IsVisible);
    ASSERT_NE(number, fonts.end());
    EXPECT_EQ((*number)->_TXT_Dmg->GetText(), std::to_string(wounds.Total()));
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(Living(), 0);
    // The kill alone pays nothing: the cargo grows only after the hunter has moved to the place of
    // death.
    EXPECT_EQ(UserCurrencyManager::CurCargo(), 0);

    // He must not strike from here on, or the respawned enemy might have lost hit points before
    // the last check.
    Hunter().SetNotAttack(true);
    Hunter().ForceMove(deathPlace);
    EXPECT_TRUE(
        RunUntil([] { return UserCurrencyManager::CurCargo() > 0 && UserCurrencyManager::Exp_Acc() > 0; }, 5.0));
    ASSERT_TRUE(RunUntil([this] { return Living() == 1; }, 120.0));
    EXPECT_EQ(First().Hp(), First().MaxHp());
}

}  // namespace
}  // namespace Zentoria
