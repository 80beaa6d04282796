/*
 * Checks how the total power is worked out and how the views around it follow: the toast, the
 * training offers, the health bar and the boss strip. The tests change state through the static
 * managers and then read the numbers or the views' own widgets. Waiting matters where a view or a
 * total catches up later.
 */
#include "battle/AbilityManager.h"
#include "battle/TotalPowerManager.h"
#include "battle/views/BossProgressViews.h"
#include "battle/views/MainPlayerHPBarView.h"
#include "battle/views/TotalPowerToastView.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "gear/costumes/CostumeManager.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/quests/MainQuestView.h"
#include "meta/quests/QuestManager.h"
#include "play/YardTest.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/views/UIGroupManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria {
namespace {

using enum E_AbilityType;

class PowerTest : public YardTest {
protected:
    static TotalPowerToastView& Toast() { return *ViewManager::GetView<TotalPowerToastView>(); }
    /// Whether the toast can be seen.
    static bool ToastShows() { return Interface::IsVisible(Toast().TMP_TotalPower->GetNode()); }
};

TEST_F(PowerTest, ItCountsEveryWeaponButNoSkill) {
    Begin();
    Arm(2002);
    // The second slot has to be open before a weapon can go into slot 1.
    WeaponManager::SetUnlockedSlotCount(2);
    const int sub = WeaponManager::AcquireWeapon(1001, false, false);
    WeaponManager::EquipWeapon(sub, 1);
    EXPECT_GT(TotalPowerManager::DPS_MainWeapon_Skill, 0);
    EXPECT_EQ(TotalPowerManager::DPS_SubWeapons_Skill, 0);
    const std::int64_t hunterDps = TotalPowerManager::DPS_MainWeapon;

    UnitStat stat;
    stat.SetDPS(100);
    stat.SetMaxHp(505);
    stat.SetHPRegen(3);
    stat.SetCritRate(0.5f);
    stat.SetAtkSpdMult(1.25f);
    stat.SetDoubleAttackRate(0.25f);
    stat.SetTripleAttackRate(0.25f);
    const std::int64_t weapons =
        WeaponManager::GetEquipingMainWeaponStatus()->DPS() + WeaponManager::GetWeaponStatus(sub)->DPS();
    // Health counts a tenth, rounded down (505 gives 50), and regeneration counts as it is. The
    // doubled part takes in the DPS of both weapons, main and sub. Neither of the skill figures
    // read above appears in the sum.
    EXPECT_EQ(TotalPowerManager::CalcTotalPower(stat), 50 + 3 + 2 * (200 + weapons));
    // Working out the power of some other stat must leave the hunter's own figures untouched.
    EXPECT_EQ(TotalPowerManager::DPS_MainWeapon, hunterDps);
}

TEST_F(PowerTest, TheToastSumsUpASeriesAndStaysAwayWithoutAChange) {
    Begin();
    int announcements = 0;
    TotalPowerManager::OnChangeTotalPower += [&announcements](std::int64_t) { ++announcements; };
    // Putting on the costume already worn announces the power once, but the total is the same and
    // so the toast stays away.
    CostumeManager::OnChangeCostume(CostumeManager::EquipingCostumeID());
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(Toast().IsOnShowing());

    const std::int64_t before = TotalPowerManager::TotalPower();
    AbilityManager::IncreaseAbilityLevel(Power);
    Wait(1.0);
    // The toast of the first raise is still in its series after one second, so the second raise
    // adds to the same delta.
    AbilityManager::IncreaseAbilityLevel(Power);
    Wait(1.0);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(Toast().TMP_Delta->GetText(), std::to_string(TotalPowerManager::TotalPower() - before));
    EXPECT_EQ(Toast().IMG_Arrow->GetSprite(), Toast()._spr_UpArrow);
    Wait(0.7);
    EXPECT_FALSE(ToastShows());

    // Takes back the gain of both raises, as the comparison with `before` further down confirms;
    // the arrow turns without waiting for a frame.
    AbilityManager::SetAbilityLevel(Power, 1);
    EXPECT_EQ(Toast().IMG_Arrow->GetSprite(), Toast()._spr_DownArrow);
    UserCurrencyManager::CheatSetLevel(5);
    // The level's gain arrives late: after 1.4 seconds the total is still the old one, and 0.2
    // seconds later it has risen.
    Wait(1.4);
    EXPECT_EQ(TotalPowerManager::TotalPower(), before);
    Wait(0.2);
    EXPECT_GT(TotalPowerManager::TotalPower(), before);
}

TEST_F(PowerTest, TrainingIsCountedKeptAndOfferedOnlyWhenItCanBePaid) {
    // Trains in a session before `Begin`, so the counts below also show that levels and events are
    // kept between runs.
    EarlierRun([] {
        AbilityManager::IncreaseAbilityLevel(Hp);
        AbilityManager::IncreaseAbilityLevel(Hp);
    });
    Begin();
    EXPECT_EQ(AbilityManager::GetAbilityLevel(Hp), 2);
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Upgrade), 2);
    // Each training adds the level it reached: 1, then 2.
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Upgrade_Reached, Enum::ToInt(Hp)), 3);

    EXPECT_FALSE(AbilityManager::CanAnyAbilityBeUpgraded());
    const AbilityLevelUpCostInfo& step = *AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(Power, 1);
    // Exactly the price of one step, which must be enough to have the training offered.
    UserCurrencyManager::AddStackableItem(step.Cost1_Type_Enum, step.Cost1_Amount);
    EXPECT_TRUE(AbilityManager::IsPurchasable(Power));
    EXPECT_TRUE(AbilityManager::CanAnyAbilityBeUpgraded());
    // At the highest level even a trillion of the currency must not bring the offer back.
    AbilityManager::SetAbilityLevel(Power, AbilityLevelUpCostInfo::GetMaxLevel(Power));
    UserCurrencyManager::AddStackableItem(step.Cost1_Type_Enum, 1'000'000'000'000);
    EXPECT_FALSE(AbilityManager::IsPurchasable(Power));
}

TEST_F(PowerTest, TheHpBarFollowsTheHunterAndGrowsWithHisMaximum) {
    Begin();
    Hunter().SetHp(7);
    EXPECT_TRUE(Shows(fmt::format("7/{}", Hunter().MaxHp())));

    const Node& layer = UIGroupManager::Instance().GetLayerTransform(UILayerType::RTF_LobbyMain).GetNode();
    MainPlayerHPBarView& bar = *layer.GetInChildren<MainPlayerHPBarView>();
    struct Case {
        std::int64_t firstLevelHp;
        std::int64_t maxHp;
        float width;
    };
    // The bar is 110 wide at the first level's health and grows by 75 for each further helping of
    // it: 200 gives 185, and 299 gives 110 + 1.99 * 75 = 259.25, shown as 259. The width ends at
    // 260, which is also what a maximum below the first level's gets.
    for (const Case& each :
         {Case{100, 100, 110}, {100, 200, 185}, {100, 299, 259}, {100, 5000, 260}, {300, 299, 260}}) {
        bar.Init({.CurMaxHP = each.maxHp, .LV1MaxHP = each.firstLevelHp});
        EXPECT_EQ(bar._rect->Width(), each.width) << each.maxHp;
    }
}

TEST_F(PowerTest, TheBossStripLightsOnlyTheBeaten) {
    Begin();
    // Reports a kill of the second boss on the list before the view is shown, so the strip has to
    // take it from the stored counts.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill_SpecificEnemy, 1,
                                      QuestManager::MainQuestBossIDList.at(1));
    ViewManager::ShowView<MainQuestView>();
    std::vector<bool> ticks;
    for (const LegendaryMonsterElement* boss :
         ViewManager::GetView<MainQuestView>()->_legendaryMonsterView->_stoneItemList) {
        // Asks for activity through the whole hierarchy, so a tick under a hidden parent does not
        // count as lit.
        ticks.push_back(boss->IMG_Check->GetNode().IsActiveInHierarchy());
    }
    EXPECT_EQ(ticks, (std::vector{false, true, false}));
}

}  // namespace
}  // namespace Zentoria
