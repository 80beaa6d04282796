#include "battle/AbilityManager.h"
#include "gear/GearTest.h"
#include "meta/quests/QuestInstance.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria {
namespace {

using enum E_GlobalEventType;

class CountRepairTest : public GearTest {};

// Levels that are saved with counts short of them, as a kill could leave them while the counts were saved loosely.
TEST_F(CountRepairTest, ALoadRaisesTheCountsThatTheLevelsProveAndNoOthers) {
    constexpr int hp = Enum::ToInt(E_AbilityType::Hp);
    constexpr int power = Enum::ToInt(E_AbilityType::Power);
    constexpr int cargo = Enum::ToInt(E_AbilityType::Cargo);
    struct Count {
        E_GlobalEventType type;
        int param;
        std::int64_t saved;
        std::int64_t loaded;
    };
    const std::vector<Count> counts{
        // Health from 0 to 3 takes three trainings, to 1, 2 and 3; Power from 1 to 4 three, to 2, 3 and 4.
        {Upgrade, hp, 0, 3},
        {Upgrade_Reached, hp, 0, 6},
        {Upgrade, power, 1, 3},
        {Upgrade_Reached, power, 2, 9},
        {Upgrade, 0, 1, 6},
        // More than its level, 1, proves stays: a developer's cheat may lower a level.
        {Upgrade, cargo, 7, 7},
        // Weapons at 5 and 3.
        {Weapon_LevelUp, 0, 1, 6},
        // The player at level 6 and the smithy at 3.
        {Level_Up, 0, 2, 5},
        {Level_Reached, 0, 2, 6},
        {Build_SpecificBuilding_LevelUp, SmithyId, 2, 3},
        // The bonfire and the chest house installed.
        {E_GlobalEventType::Build, 0, 1, 2},
        // The weapon at 5 proves that level reached, whichever weapon was levelled last.
        {Weapon_Level_Reached, 0, 3, 5},
        // No record proves these.
        {Weapon_Get, 0, 0, 0},
        {Smithy_Gacha, 0, 0, 0},
    };
    EarlierRun([&] {
        WaitUntilIdle();
        AbilityManager::SetAbilityLevel(E_AbilityType::Hp, 3);
        AbilityManager::SetAbilityLevel(E_AbilityType::Power, 4);
        Own(Dagger, 5);
        Own(Dagger, 3);
        UserCurrencyManager::ForceSetLevel_AndFillExpAcc(6);
        UserCurrencyManager::ForceSetSmithyLevel_AndFillExpAcc(3);
        Install(BonfireId);
        Install(ChestHouseId);
        for (const Count& count : counts) {
            GlobalEventManager::SetEventCount(count.type, count.saved, count.param);
        }
        Wait(0.5);
    });
    Begin();
    for (const Count& count : counts) {
        EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(count.type, count.param), count.loaded)
            << Enum::ToString(count.type) << " " << count.param;
    }
}

// A repair restores what was done before: only a quest that counts from the start of the game may gain by it.
TEST_F(CountRepairTest, AQuestThatCountsFromItsReceiptGainsNothingFromARepair) {
    constexpr int healthQuest = 20;
    Launch();
    const auto quest = [](bool accumulates) {
        QuestData row = *QuestData::Get(healthQuest);
        row.Accumulate = accumulates;
        row.Condition_Value = 10;
        return row;
    };
    const QuestData fromStart = quest(true);
    const QuestData fromReceipt = quest(false);
    // Two trainings since it was received.
    const auto accumulating = std::make_shared<QuestInstance>(fromStart, 2);
    const auto sinceReceipt = std::make_shared<QuestInstance>(fromReceipt, 2);
    // Told of the trainings as the quest manager tells the active quests.
    const GlobalEventManager::ListenerEvent::Listener tell = [&](E_GlobalEventType type, const IEventParam& param) {
        accumulating->OnUpdateEventCount(type, param);
        sinceReceipt->OnUpdateEventCount(type, param);
    };
    GlobalEventManager::RegistListener_TypeFilter(Upgrade, tell);

    // Health at 5 with none of its trainings counted, as a kill could leave it.
    AbilityManager::SetAbilityLevel(E_AbilityType::Hp, 5);
    AbilityManager::RepairTrainingCounts();
    EXPECT_EQ(GlobalEventManager::GetEventAccumulativeCount(Upgrade, Enum::ToInt(E_AbilityType::Hp)), 5);
    EXPECT_EQ(accumulating->Progression(), 5);
    EXPECT_EQ(sinceReceipt->Progression(), 2);

    AbilityManager::IncreaseAbilityLevel(E_AbilityType::Hp);
    EXPECT_EQ(accumulating->Progression(), 6);
    EXPECT_EQ(sinceReceipt->Progression(), 3) << "a training that is done now counts";
    GlobalEventManager::UnregistListener_TypeFilter(Upgrade, tell);
}

TEST_F(CountRepairTest, ANewGameHasNothingToRepair) {
    Launch();
    for (const E_GlobalEventType type : {Upgrade, Upgrade_Reached, Weapon_LevelUp, Weapon_Level_Reached, Level_Up,
                                         Level_Reached, E_GlobalEventType::Build}) {
        EXPECT_FALSE(State()["events"].contains(Enum::ToString(type))) << Enum::ToString(type);
    }
}

}  // namespace
}  // namespace Zentoria
