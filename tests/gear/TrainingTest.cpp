/*
 * Trains abilities, buys costumes and equips weapons, then checks the levels, gold, damage and
 * slots that result. Where a test has an EarlierRun, its body plays and spends first, and the code
 * after it starts the game again, so those last checks read what was saved. Numbers that both
 * halves need travel in notes. The ability and costume menus go through Unlock, which has to come
 * before their buttons are tapped.
 */
#include "battle/AbilityManager.h"
#include "battle/abilities/AbilityListElement.h"
#include "battle/abilities/AbilityPopupView.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "data/statics/CostumeData.h"
#include "gear/GearTest.h"
#include "gear/costumes/CostumeManager.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria {
namespace {

class TrainingTest : public GearTest {
protected:
    static int Power() { return AbilityManager::GetAbilityLevel(E_AbilityType::Power); }
    static std::int64_t PowerPrice(int level) {
        return AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(E_AbilityType::Power, level)->Cost1_Amount;
    }
    // Applies the buffs to a local UnitStat, so the figure takes in abilities and costume while
    // the hunter's own stat stays as it was.
    static double Damage() {
        UnitStat stat = Hunter().OriginStat();
        Hunter().StatsCalculator().ApplyTotalBuffs(stat);
        return static_cast<double>(stat.DPS());
    }

    // OpenMenus comes first because it moves the tutorial on to KilledGolem and opens the weapon
    // menus; the extra menu is opened on top of that. The wait at the end lets the opening play
    // out before a test taps.
    void Unlock(E_OpenContentsType menu) {
        OpenMenus();
        Arm();
        OnBoardingManager::Instance().TryOpenContents(menu);
        Wait(3.0);
    }
};

TEST_F(TrainingTest, ATapBuysOneLevelAndHoldingBuysUntilTheGoldRunsOut) {
    EarlierRun([this] {
        Unlock(E_OpenContentsType::OpenAbility);
        // Pays for exactly the steps 1 to 2, 2 to 3 and 3 to 4, with one coin over. The tap takes
        // the first step and the hold the other two, so level 4 and one coin must remain.
        Give(Stackable_Gold, PowerPrice(1) + PowerPrice(2) + PowerPrice(3) + 1);
        OnBoardingManager::SetTutoProgress(E_TutoProgress::UpgradePower);
        Wait(0.5);
        Shot("ability_lesson_menu");
        Press({"BTN_Ability"});
        Shot("ability_lesson");
        Press({"BTN_LevelUp_Power"});
        EXPECT_EQ(Power(), 2);

        // Holding needs a separate Press and Release at a screen position, since the Press helper
        // with names only taps. Power is expected to be the first element of the list.
        const Button& train = *ViewManager::GetView<AbilityPopupView>()->_abilityListElements.front()->BTN_LevelUp;
        Game().Press(train.GetNode().GetRect()->ScreenRect().Center());
        Wait(2.0);
        Game().Release();
        // This tap comes when the gold no longer covers a level, so it must change nothing.
        Press({"BTN_LevelUp_Power", "BTN_Close"});
    });
    Begin();
    EXPECT_EQ(Power(), 4);
    EXPECT_EQ(Owned(Stackable_Gold), 1);
}

TEST_F(TrainingTest, ALevelBoughtJustBeforeACrashStillCountsForTheQuests) {
    // A quest that counts the levels of an ability could not be finished once the ability is at its top.
    EarlierRun([this] {
        WaitUntilIdle();
        AbilityManager::IncreaseAbilityLevel(E_AbilityType::Power);
        AbilityManager::IncreaseAbilityLevel(E_AbilityType::Power);
        Game().RunFrames(2);
        Kill();
    });
    Launch();
    // Power starts at level 1, so two increases give 3. The quest counter adds up the increases
    // and not the level, hence 2.
    EXPECT_EQ(Power(), 3);
    EXPECT_EQ(
        GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Upgrade, Enum::ToInt(E_AbilityType::Power)),
        2);
}

TEST_F(TrainingTest, AnAbilityAtItsTopLevelIsNotForSale) {
    Launch();
    Unlock(E_OpenContentsType::OpenAbility);
    // Fills each currency that the popup shows, so that a refused purchase cannot be put down to a
    // lack of money.
    for (const E_StackableItemType type : ViewManager::GetView<AbilityPopupView>()->_hudTypes) {
        Give(type, 1'234'567);
    }
    const int top = AbilityLevelUpCostInfo::GetMaxLevel(E_AbilityType::Power);
    // One below the top: the first TryLevelUp reaches it and the second must do nothing. Both are
    // called directly because the button is hidden once the top is reached.
    AbilityManager::SetAbilityLevel(E_AbilityType::Power, top - 1);
    AbilityManager::SetAbilityLevel(E_AbilityType::Hp, 30);
    Wait(3.0);
    Press({"BTN_Ability"});
    AbilityListElement& power = *ViewManager::GetView<AbilityPopupView>()->_abilityListElements.front();
    power.TryLevelUp();
    power.TryLevelUp();
    Wait(3.0);
    Shot("ability_rich");
    EXPECT_EQ(Power(), top);
    EXPECT_FALSE(power.BTN_LevelUp->GetNode().IsActiveSelf());
    EXPECT_TRUE(power.TMP_Maxed->GetNode().IsActiveSelf());
}

TEST_F(TrainingTest, ACostumeIsPaidOnceAndItsBonusCountsOnlyWhileItIsWorn) {
    constexpr int Ranger = 2;
    EarlierRun([this] {
        Unlock(E_OpenContentsType::OpenCostume);
        AbilityManager::SetAbilityLevel(E_AbilityType::Power, 40);
        // The damage before any costume is bought, kept as the base for the ratios below and for
        // the exact comparison at the end.
        notes = Damage();
        Give(Stackable_Gold, CostumeData::Get(Ranger)->Cost_Amount - 1);
        Press({"BTN_Costume", "BTN_BuyRanger"});
        EXPECT_FALSE(CostumeManager::IsCostumePurchased(Ranger));

        // The purse was one coin short of the price. Eight more leave 7 after one payment, and the
        // restart must find those 7, so neither wearing nor loading charges again.
        Give(Stackable_Gold, 8);
        Press({"BTN_BuyRanger", "BTN_WearRanger"});
        EXPECT_NEAR(Damage() / notes.get<double>(), 1.0 + CostumeData::Get(Ranger)->OptionValue, 0.01);
        Wait(3.0);
        Shot("costumes");
    });
    Begin();
    EXPECT_EQ(Owned(Stackable_Gold), 7);
    EXPECT_EQ(CostumeManager::EquipingCostumeID(), Ranger);
    EXPECT_NEAR(Damage() / notes.get<double>(), 1.0 + CostumeData::Get(Ranger)->OptionValue, 0.01);
    Press({"BTN_Costume", "BTN_WearHunter", "BTN_Close"});
    // Back in the first costume the damage must match the base exactly, with no trace of the
    // bonus.
    EXPECT_EQ(Damage(), notes.get<double>());
}

TEST_F(TrainingTest, AWeaponThatIsNotOwnedUnseatsNothing) {
    Begin();
    const int main = Own(Dagger);
    const int sub = Own(Dagger);
    ASSERT_TRUE(WeaponManager::EquipWeapon(main, 0));
    ASSERT_TRUE(WeaponManager::EquipWeapon(sub, 1, true));
    // 0 is what InSlot gives for an empty slot, and sub + 1 stands for an id that is not owned.
    // Both calls must be refused before anything is taken out of a slot.
    EXPECT_FALSE(WeaponManager::EquipMainWeapon(0));
    EXPECT_FALSE(WeaponManager::EquipSubWeapon(sub + 1, 0));
    EXPECT_EQ(InSlot(0), main);
    EXPECT_EQ(InSlot(1), sub);
    TakeErrors();
}

}  // namespace
}  // namespace Zentoria
