/*
 * Checks the packaged game tables against the row types that read them, against each other, and
 * against the course of the main quests. The fixture loads the tables before each test, and the
 * tests then only look rows up. The first tests compare raw cells and cross-references; the later
 * ones walk the quest chain from quest 1 and keep track of which lands, buildings and weapons are
 * available at each step. That walk needs the quests in order, because what one quest opens is
 * credited only to those after it.
 */
#include <cctype>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "Zentoria.h"
#include "data/statics/Helper.h"
#include "data/statics/TableTest.h"
#include "engine/core/Strings.h"
#include "foundation/text/Columns.h"
#include "foundation/text/TypeName.h"
#include "meta/tutorial/E_TutoProgress.h"

using namespace Zentoria;
using namespace testing;

// The loader forgives nearly every slip in a table. These tests do not, so run them after tuning.
namespace {

class ShippedTablesTest : public EngineTest {
protected:
    // Googletest's ASSERT macros cannot be used in a constructor, so a failed load is reported
    // here and the test body still runs.
    ShippedTablesTest() {
        EXPECT_TRUE(Helper::LoadFromResources());
        PrepareTables();
    }
};

// Tells whether a raw cell can be stored in a column without loss. Whole numbers pass as Float,
// but 1.0 does not pass as Int or Long, and 3000000000 passes as Long but not as Int. Kinds
// without a case of their own must be strings.
bool Fits(const nlohmann::json& cell, Column::Kind kind) {
    switch (kind) {
        case Column::Kind::Bool: return cell.is_boolean();
        case Column::Kind::Int: return cell.is_number_integer() && std::in_range<int>(cell.get<std::int64_t>());
        case Column::Kind::Long: return cell.is_number_integer();
        case Column::Kind::Float: return cell.is_number();
        default: return cell.is_string();
    }
}

template <class Row>
void ExpectEveryCellIsRead() {
    const std::string name = ShortTypeName(typeid(Row));
    // A table absent from the index gets version -1. The ASSERT below leaves only this function,
    // so the remaining tables are still checked.
    const auto text = Helper::LoadData(name, nlohmann::json::parse(Helper::staticVersions()).value(name, -1));
    ASSERT_TRUE(text) << name;
    const auto rows = nlohmann::json::parse(*text);
    // A table may be indexed by id, by key or by both, so the larger count is used. It has to
    // equal the number of elements less the header: with 10 elements, 9 are expected, and an id
    // that occurs twice in a table indexed by id alone would leave 8.
    const int indexed = std::max<int>(DataBase::GetCount<Row>(), DataBase::GetKeys<Row>().size());
    EXPECT_THAT(indexed, AllOf(Gt(0), Eq(std::ssize(rows) - 1))) << name;

    const Row sample{};
    const auto columns = ColumnsOf(sample);
    // The header is skipped, since its cells are index marks rather than data.
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        for (const auto& cell : row->items()) {
            // A misspelt column name matches no member of the row type, so it fails here along
            // with cells of the wrong kind.
            const auto column = std::ranges::find(columns, cell.key(), &Column::name);
            EXPECT_TRUE(column != columns.end() && Fits(cell.value(), column->kind))
                << name << "." << cell.key() << " in " << *row;
        }
    }
}

template <class... Rows>
void ExpectEveryTableIsRead() {
    // The index and the type list must have the same length. A table added to the index without
    // its type in the list fails here, although each listed table may read well.
    EXPECT_EQ(nlohmann::json::parse(Helper::staticVersions()).size(), sizeof...(Rows));
    (ExpectEveryCellIsRead<Rows>(), ...);
}

template <class Row>
void ExpectKeys(std::string_view list) {
    for (const std::string_view key : Strings::Split(list, ',')) {
        // The test is on the whole cell, not on the piece: an empty cell names nothing and passes,
        // whereas a name in a filled cell has to exist.
        EXPECT_TRUE(list.empty() || DataBase::ContainsKey<Row>(key)) << key;
    }
}

TEST_F(ShippedTablesTest, AllFortyLoadAndNoCellIsSilentlyLost) {
    // A new table needs its row type added here as well as an entry in the version index.
    ExpectEveryTableIsRead<
        LevelUpData_Exp, PlayerLevelData, BalancingData_Currency, LevelUpData_Smithy, StackableItemData,
        AbilityLevelUpCostInfo, AbilityListElementInfo, BuildingData, BuildingBonFireData, BuildingChestStoreData,
        BuildingLumberMillData, BuildingSmithyData, BuildingStoneHouseData, WeaponData, WeaponLevelDPSData,
        WeaponLevelUpCostData, WeaponLevelUpGoldCostData, WeaponLevelUpScrollCostData, WeaponLevelUpBonusGroup,
        WeaponBonusOptionData, WeaponRandomDPSRange, BalancingData_Rarity, SubWeaponUnlockCostData, GachaRateData,
        ChestData, RewardGroupData, ChestSpawnerData, BulletData, EffectData, SkillData, EnemyData, EnemySpawnGroupData,
        SoundData, QuestData, NpcData, StageData, CostumeData, MilestonePresetData, IngameRVData, RemoteConfig>();
}

TEST_F(ShippedTablesTest, EverythingThatAFightNamesExists) {
    for (const auto& [value, name] : Enum::Members<E_SkillKeyType>) {
        // Looked up by the enum member's name, the row must carry that member's number both as its
        // id and as its type, so that all three ways to the skill agree.
        const SkillData* skill = SkillData::Get(name);
        ASSERT_NE(skill, nullptr);
        EXPECT_THAT(std::tuple(skill->id, skill->SkillKeyType_Enum, skill->BulletCount),
                    FieldsAre(Enum::ToInt(value), value, Gt(0)));
    }
    for (const BulletData* bullet : BulletData::GetAllData()) {
        ExpectKeys<BulletData>(bullet->HitBullet);
        ExpectKeys<BulletData>(bullet->DeadBullet);
        ExpectKeys<EffectData>(bullet->StartFx);
        ExpectKeys<EffectData>(bullet->HitFx);
        ExpectKeys<SoundData>(bullet->StartSfx);
        ExpectKeys<SoundData>(bullet->HitSfx);
    }
    for (const WeaponData* weapon : WeaponData::GetAllData()) {
        SCOPED_TRACE(weapon->Name);
        ExpectKeys<BulletData>(weapon->FireBullet);
        ExpectKeys<EffectData>(weapon->FireFX);
        ExpectKeys<EffectData>(weapon->HitFX);
        ExpectKeys<SoundData>(weapon->FireSFX);
        EXPECT_NE(WeaponLevelUpBonusGroup::GetGroupList(weapon->LevelUpBonusGroup), nullptr);
        // Both skill slots must point to a row. A weapon without a skill names the SK_None row,
        // which is excused from the category match but not from the range check, so its range too
        // must be below the weapon's.
        for (const int id : {weapon->SkillID_BA, weapon->SkillID_PSV}) {
            const SkillData* skill = SkillData::Get(id);
            ASSERT_NE(skill, nullptr);
            EXPECT_TRUE(skill->key == SkillData::SK_None || skill->Category == weapon->Category);
            EXPECT_LT(skill->SkillRange, weapon->AtkRange);
        }
    }
    for (const EnemyData* enemy : EnemyData::GetAllData()) {
        SCOPED_TRACE(enemy->key);
        ExpectKeys<EffectData>(enemy->DeadFX);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_THAT((std::array{enemy->PoolCapacity, enemy->FlockCount, enemy->DropGoldPieceCount}), Each(Gt(0)));
        // Type and amount must be empty together: type -1 with amount 5 fails, and so does a real
        // item type with amount 0.
        EXPECT_EQ(enemy->DropItemType == -1, enemy->DropItemAmount == 0);
        EXPECT_EQ(enemy->DropItemType2 == -1, enemy->DropItemAmount2 == 0);
    }
    ExpectKeys<EnemyData>(StringExtension::RemoteConfigToString(RemoteConfig::MainQuestBossEnemies));
}

TEST_F(ShippedTablesTest, EveryLevelCanBeBoughtWithSomethingThatDropsAndIsWorthIt) {
    // Drop slots without an item put -1 into this set. Cost slots that are not used hold a
    // negative type too, so they pass the superset check below because of it.
    std::set<int> earned;
    for (const EnemyData* enemy : EnemyData::GetAllData()) {
        earned.insert({Enum::ToInt(E_StackableItemType::Stackable_Gold), enemy->DropItemType, enemy->DropItemType2});
    }
    for (const AbilityListElementInfo* ability : AbilityListElementInfo::GetAllData()) {
        const E_AbilityType type = ability->AbilityType_Enum;
        // Power and Cargo start at level 1, the other abilities at 0. AddTrainingCosts and Asks
        // use the same rule, so the three have to change together.
        const int first = type == E_AbilityType::Power || type == E_AbilityType::Cargo ? 1 : 0;
        // The row of a level prices the step to the next, so the last level needs no row: Power
        // with a maximum of 10 needs rows 1 to 9.
        for (int level = first; level < ability->MaxLevel(); ++level) {
            const auto* row = AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(type, level);
            ASSERT_NE(row, nullptr);
            // Each step must raise the effect; an equal amount would be a level paid for nothing.
            EXPECT_GT(AbilityLevelUpCostInfo::GetEffectAmount(type, level + 1), row->EffectAmount) << row->id;
            EXPECT_THAT(earned, IsSupersetOf(std::set{row->Cost1_Type, row->Cost2_Type, row->Cost3_Type})) << row->id;
        }
    }
    // Scroll rows are needed below the Epic cap only, while the DPS table must also have a row for
    // the cap itself, since each level is compared with the next.
    for (int level = 1; level < BalancingData_Rarity::Get(E_Rarity::Epic)->MaxLevel; ++level) {
        ASSERT_NE(WeaponLevelUpScrollCostData::Get(level), nullptr);
        EXPECT_THAT(earned, Contains(WeaponLevelUpScrollCostData::Get(level)->CostItemType));
        EXPECT_GT(WeaponLevelDPSData::Get(level + 1)->DPS, WeaponLevelDPSData::Get(level)->DPS);
    }
    EXPECT_EQ(PlayerLevelData::MaxLevel(), LevelUpData_Exp::MaxLevel());
    // The last level is left out, as no experience is needed beyond it.
    for (int level = 1; level < LevelUpData_Exp::MaxLevel(); ++level) {
        EXPECT_GT(LevelUpData_Exp::GetTotalRequireExp_CurLevel(level), 0);
    }
}

TEST_F(ShippedTablesTest, EveryDrawHasSomethingToGive) {
    // The building and its level-up table describe the same levels in two places, so their lengths
    // must agree before the rates are checked level by level.
    EXPECT_EQ(DataBase::GetCount<BuildingSmithyData>(), LevelUpData_Smithy::MaxLevel());
    for (int level = 1; level <= LevelUpData_Smithy::MaxLevel(); ++level) {
        EXPECT_NE(GachaRateData::GetGroupRateDatas(level), nullptr);
    }
    std::set<int> rewardGroups;
    for (const RewardGroupData* reward : RewardGroupData::GetAllData()) {
        rewardGroups.insert(reward->Group);
        // The reward type decides how RewardParam is read: as a group of draw rates for a weapon
        // of some rarity, otherwise as the code of a stackable item.
        if (reward->RewardType == Enum::ToInt(E_ItemType::Weapon_Rarity)) {
            EXPECT_NE(GachaRateData::GetGroupRateDatas(reward->RewardParam), nullptr);
        } else {
            EXPECT_NE(StackableItemData::Get(static_cast<E_StackableItemType>(reward->RewardParam)), nullptr);
        }
    }
    for (const int spawner : DataBase::GetIds<ChestSpawnerData>()) {
        // Round the whole order, until it starts over.
        for (int index = 0, next = -1; next != 0; index = next) {
            // The call returns the chest at this index and writes the following index into next.
            // An order of three that steps by one gives next as 1, 2, 0 and then stops; an order
            // of one stops after its first chest. The initial -1 only lets the loop begin.
            const ChestData* chest = ChestData::Get(ChestSpawnerData::GetNextChestID(spawner, index, next));
            ASSERT_NE(chest, nullptr);
            EXPECT_THAT(rewardGroups, Contains(chest->RewardGroupId));
        }
    }
    EXPECT_NE(IngameRVData::GetRandomData(StringExtension::RemoteConfigToInt(RemoteConfig::INGAME_RV_GROUP), 1, 0),
              nullptr);
}

/// The highest count that the quest's event can ever reach, given the best weapon that earlier quests handed out.
std::int64_t HighestCount(const QuestData& quest, E_Rarity bestWeapon) {
    // Keyed by building id; AddUpgradeCosts relies on the same numbers. The number of rows is the
    // highest level, and an id that is not in this map makes at() throw, which fails the test.
    const std::map<int, int> buildingLevels = {{1, DataBase::GetCount<BuildingBonFireData>()},
                                               {2, DataBase::GetCount<BuildingChestStoreData>()},
                                               {3, DataBase::GetCount<BuildingSmithyData>()},
                                               {4, DataBase::GetCount<BuildingLumberMillData>()},
                                               {5, DataBase::GetCount<BuildingStoneHouseData>()}};
    using enum E_GlobalEventType;
    switch (quest.Condition_Type_Enum) {
        // A quest's count must be at least 1, so returning 0 rejects these event types in the main
        // chain altogether.
        case Unknown:
        case GatherStone:
        case Upgrade_Reached: return 0;
        // Counts upgrades made, not the level reached: with a maximum level of 10, a quest may ask
        // for at most 9.
        case Upgrade: return AbilityLevelUpCostInfo::GetMaxLevel(static_cast<E_AbilityType>(quest.Condition_Param)) - 1;
        case Build_SpecificBuilding: return BuildingData::Get(quest.Condition_Param) != nullptr ? 1 : 0;
        case Build_SpecificBuilding_LevelUp: return buildingLevels.at(quest.Condition_Param);
        case Kill_SpecificEnemy: return EnemyData::Get(quest.Condition_Param) != nullptr ? INT_MAX : 0;
        // The first slot costs nothing and has no row, so three rows allow a count of four.
        case UnlockWeaponSlot: return 1 + DataBase::GetCount<SubWeaponUnlockCostData>();
        // The level cap depends on rarity, so a quest may only ask for a level that the best
        // weapon handed out so far can reach.
        case Weapon_Level_Reached: return BalancingData_Rarity::Get(bestWeapon)->MaxLevel;
        default: return INT_MAX;
    }
}

TEST_F(ShippedTablesTest, TheMainQuestsLeadToTheLastBossWithoutADeadEnd) {
    // Maps an enemy to the stage that its defeat opens, the reverse of how the table stores it.
    std::map<int, int> stageOpenedBy;
    for (const StageData* stage : StageData::GetAllData()) {
        stageOpenedBy[stage->UnlockCondEnemyID] = stage->id;
    }
    int openStage = 1;
    E_Rarity bestWeapon = E_Rarity::Common;
    std::set<int> built;
    std::set<std::string> steps;
    std::set<int> received;
    const QuestData* quest = nullptr;
    // Follows Next_Id until -1. The step reads the quest that the body has just fetched, so the
    // null check in the body must end the test at once.
    for (int id = 1; id != -1; id = quest->Next_Id) {
        SCOPED_TRACE(id);
        quest = QuestData::Get(id);
        ASSERT_NE(quest, nullptr);
        // Stopping here is needed: a chain that runs in a circle would otherwise keep the loop
        // going for good.
        ASSERT_TRUE(received.insert(id).second) << "the chain comes back to it";
        // Checked before this quest's own reward is counted, because the player receives that
        // weapon only after finishing it.
        ASSERT_THAT(quest->Condition_Value, AllOf(Ge(1), Le(HighestCount(*quest, bestWeapon))));
        for (const std::string& step : {quest->StartOnboarding, quest->CondFinishedOnboarding}) {
            EXPECT_TRUE(step.empty() || Enum::Parse<E_TutoProgress>(step)) << step;
            steps.insert(step);
        }

        const int param = quest->Condition_Param;
        if (quest->Condition_Type_Enum == E_GlobalEventType::Kill_SpecificEnemy) {
            // Compares stage numbers, so it takes the stages to open in ascending order. Sources
            // checks the same by boss and gate.
            EXPECT_LE(EnemyData::Get(param)->ThemeId, openStage);
            // An enemy that opens no stage yields 0 from operator[], and the maximum then leaves
            // openStage as it was.
            openStage = std::max(openStage, stageOpenedBy[param]);
        } else if (quest->Condition_Type_Enum == E_GlobalEventType::Build_SpecificBuilding) {
            EXPECT_TRUE(quest->Accumulate && !quest->StartOnboarding.empty());
            built.insert(param);
        } else if (quest->Condition_Type_Enum == E_GlobalEventType::Build_SpecificBuilding_LevelUp) {
            // The quest that builds a building must come earlier in the chain than one that asks
            // for its levels.
            EXPECT_TRUE(quest->Accumulate && built.contains(param));
        }
        if (quest->Reward_Type_Enum == E_ItemType::Weapon) {
            ASSERT_NE(WeaponData::Get(quest->Reward_Param), nullptr);
            // Uses the order of the enum, so rarities have to be declared from worst to best. A
            // weaker reward later on does not lower the cap.
            bestWeapon = std::max(bestWeapon, WeaponData::Get(quest->Reward_Param)->Rarity_Enum);
        }
    }
    // The loop leaves quest at the end of the chain, which must name the last boss.
    EXPECT_EQ(quest->Condition_Param, EnemyData::Get(EnemyData::CH6_Devil_Boss)->id);
    // Each building in the table must have had a building quest on the way, and no other id may
    // appear.
    EXPECT_THAT(built, UnorderedElementsAreArray(DataBase::GetIds<BuildingData>()));
    // These steps alone open the map, the smithy's levels, recycling and weapon levels.
    EXPECT_THAT(steps, IsSupersetOf({"KilledWoodKing", "UpgradeSmithyGacha", "RecycleWeapon", "LevelUpWeapon"}));
    for (const NpcData* npc : NpcData::GetAllData()) {
        EXPECT_NE(QuestData::Get(npc->Quest_Head_Id), nullptr);
    }
}

/// What can be had again and again once the lands, chests and workshops so far are open. Quest rewards are left out: a
/// player may have spent them on anything before.
class Sources {
public:
    Sources() {
        for (const StageData* stage : StageData::GetAllData()) {
            // A stage that needs no fallen boss stores -1 here, which IsOpen checks for.
            _openedBy[stage->id] = stage->UnlockCondEnemyID;
        }
        for (const BuildingData* building : BuildingData::GetAllData()) {
            // A ladder or stairs into a land: "Ladder_Stage3".
            if (const std::size_t at = building->key.find("_Stage"); at != std::string::npos) {
                // The number starts after the six characters of "_Stage": in "Ladder_Stage3" the
                // match is at 6, so the text from 12 on is "3". One building is kept per stage,
                // and a later one for the same stage would replace it.
                _gates[std::stoi(building->key.substr(at + 6))] = building->id;
            }
        }
    }

    // Killed and Built are to be called after a quest's own checks, so that the quest cannot count
    // on what its completion opens.
    void Killed(int enemyId) { _killed.insert(enemyId); }
    void Built(int buildingId) { _built.insert(buildingId); }
    // A land needs both its boss defeated and its gate built, and either condition falls away if
    // the land has none. The stage must be in the stage table, or at() throws.
    bool IsOpen(int stage) const {
        const int boss = _openedBy.at(stage);
        return (boss == -1 || _killed.contains(boss)) && (!_gates.contains(stage) || _built.contains(_gates.at(stage)));
    }

    // Worked out anew from the kills and buildings on each call, so there is no stored result to
    // keep up to date.
    std::set<E_StackableItemType> Now() const {
        using enum E_StackableItemType;
        // The meadow's trees and rocks.
        std::set<E_StackableItemType> found = {Stackable_Wood, Stackable_Rock};
        for (const EnemyData* enemy : EnemyData::GetAllData()) {
            if (IsOpen(enemy->ThemeId)) {
                if (enemy->DropGoldAmount > 0) {
                    found.insert(Stackable_Gold);
                }
                found.insert({enemy->DropItemType_Enum, enemy->DropItemType2_Enum});
            }
        }
        for (const int stage : DataBase::GetIds<ChestSpawnerData>()) {
            // Chests give nothing until building 2 stands, even in a land that is already open.
            if (IsOpen(stage) && _built.contains(ChestHouseId)) {
                for (int index = 0, next = -1; next != 0; index = next) {
                    const ChestData* chest = ChestData::Get(ChestSpawnerData::GetNextChestID(stage, index, next));
                    for (const RewardGroupData* reward : RewardGroupData::GetAllData()) {
                        // Only for this reward type is RewardParam an item code; for others the
                        // same number would name the wrong thing.
                        if (reward->Group == chest->RewardGroupId &&
                            reward->RewardType == Enum::ToInt(E_ItemType::StackableItem)) {
                            found.insert(static_cast<E_StackableItemType>(reward->RewardParam));
                        }
                    }
                }
            }
        }
        // The drop slots above are inserted unchecked, so Unknown may be among them. Left in, it
        // would make a price of an unknown kind look obtainable.
        found.erase(Unknown);
        return found;
    }

private:
    static constexpr int ChestHouseId = 2;

    std::map<int, int> _openedBy;  ///< Stage to the enemy whose fall opens it.
    std::map<int, int> _gates;     ///< Stage to the building that leads there.
    std::set<int> _killed;
    std::set<int> _built;
};

// Collects kinds only; the amounts serve just to leave out entries that cost nothing.
void AddCosts(std::set<E_StackableItemType>& kinds, const std::vector<CurrencyInfo>& price) {
    for (const auto& [kind, amount] : price) {
        if (amount > 0) {
            kinds.insert(kind);
        }
    }
}

/// Every kind of item that the levels from the first up to `toLevel` cost, lock conditions included.
void AddTrainingCosts(std::set<E_StackableItemType>& kinds, E_AbilityType ability, int toLevel) {
    const int first = ability == E_AbilityType::Power || ability == E_AbilityType::Cargo ? 1 : 0;
    for (int level = first; level < toLevel; ++level) {
        const AbilityLevelUpCostInfo* row = AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(ability, level);
        // In this void helper the ASSERT leaves only the current call. The caller goes on with the
        // kinds gathered so far, and the test is still marked as failed.
        ASSERT_NE(row, nullptr) << fmt::format("{} {}", ability, level);
        // An unused cost slot has a negative type. Its amount is passed as 0, so AddCosts leaves
        // it out whatever the cell holds.
        AddCosts(kinds, {{row->Cost1_Type_Enum, row->Cost1_Type < 0 ? 0 : row->Cost1_Amount},
                         {row->Cost2_Type_Enum, row->Cost2_Type < 0 ? 0 : row->Cost2_Amount},
                         {row->Cost3_Type_Enum, row->Cost3_Type < 0 ? 0 : row->Cost3_Amount}});
        // A lock on another ability brings in that ability's costs: a lock on Cargo level 3 adds
        // Cargo's rows 1 and 2. A lock on the same ability is not followed, as the loop walks
        // those levels itself and following it could recurse without end.
        if (row->LockCondType != 0 && row->LockCondType_Enum != ability) {
            AddTrainingCosts(kinds, row->LockCondType_Enum, row->LockCondLevel);
        }
    }
}

/// The levels of a building from the first up to `toLevel`.
void AddUpgradeCosts(std::set<E_StackableItemType>& kinds, int buildingId, int toLevel) {
    // The row of a level holds the price of leaving it: reaching level 3 reads rows 1 and 2, and
    // reaching level 1 costs nothing.
    for (int level = 1; level < toLevel; ++level) {
        switch (buildingId) {
            case 1: AddCosts(kinds, BuildingBonFireData::Get(level)->GetUpgradeCurrencyInfos()); break;
            case 2: AddCosts(kinds, DataBase::Get<BuildingChestStoreData>(level)->GetUpgradeCurrencyInfos()); break;
            case 3: {
                // Smithy prices come from the level-up table rather than from the building's own,
                // and the item spent on drawing weapons is added to them.
                const auto* smithy = DataBase::Get<LevelUpData_Smithy>(level);
                AddCosts(kinds, {{smithy->CostType_Enum, smithy->CostValue}});
                // Its levels are earned by drawing weapons.
                kinds.insert(static_cast<E_StackableItemType>(
                    StringExtension::RemoteConfigToInt(RemoteConfig::WeaponGachaType)));
                break;
            }
            case 4: AddCosts(kinds, DataBase::Get<BuildingLumberMillData>(level)->GetUpgradeCurrencyInfos()); break;
            case 5: AddCosts(kinds, DataBase::Get<BuildingStoneHouseData>(level)->GetUpgradeCurrencyInfos()); break;
            default: ADD_FAILURE() << "building " << buildingId << " has no levels";
        }
    }
}

/// What the quest's count asks the player to pay for, from a fresh start. Counts are kept whole, so whatever was
/// bought before the quest began only brings it nearer.
std::set<E_StackableItemType> Asks(const QuestData& quest) {
    using enum E_GlobalEventType;
    std::set<E_StackableItemType> kinds;
    const int param = quest.Condition_Param;
    // Limited to INT_MAX before the conversion, so that a larger count cannot wrap into a negative
    // number.
    const auto count = static_cast<int>(std::min<std::int64_t>(quest.Condition_Value, INT_MAX));
    switch (quest.Condition_Type_Enum) {
        case Upgrade: {
            const auto ability = static_cast<E_AbilityType>(param);
            const int first = ability == E_AbilityType::Power || ability == E_AbilityType::Cargo ? 1 : 0;
            // The count is a number of upgrades, so it is added to the starting level. Three
            // upgrades of Power go from 1 to 4 and read rows 1 to 3; an ability that starts at 0
            // reads rows 0 to 2.
            AddTrainingCosts(kinds, ability, first + count);
            break;
        }
        // The collected item itself is what has to be obtainable, though nothing is paid.
        case Collect_SpecificObject: kinds.insert(static_cast<E_StackableItemType>(param)); break;
        case Build_SpecificBuilding:
            for (const auto& [kind, amount] : BuildingData::Get(param)->CostValues) {
                kinds.insert(kind);
            }
            break;
        case Build_SpecificBuilding_LevelUp: AddUpgradeCosts(kinds, param, count); break;
        case UnlockWeaponSlot:
            // The first slot is free, so a count of four reads rows 1 to 3, in keeping with
            // HighestCount.
            for (int slots = 1; slots < count; ++slots) {
                kinds.insert(DataBase::Get<SubWeaponUnlockCostData>(slots)->RequireType_Enum);
            }
            break;
        case Weapon_LevelUp:
        case Weapon_Level_Reached:
            // The lower limit of 2 makes a count of 1 still read the first row, since even a
            // single level has to be paid for. A count of 5 reads rows 1 to 4. Each level costs
            // both scrolls and gold.
            for (int level = 1; level < std::max(count, 2); ++level) {
                kinds.insert(WeaponLevelUpScrollCostData::Get(level)->CostItemType_Enum);
                kinds.insert(WeaponLevelUpGoldCostData::Get(level)->CostItemType_Enum);
            }
            break;
        case Smithy_Gacha:
            kinds.insert(
                static_cast<E_StackableItemType>(StringExtension::RemoteConfigToInt(RemoteConfig::WeaponGachaType)));
            break;
        // The other events need no payment, so the empty set passes the check for obtainable
        // items.
        default: break;
    }
    return kinds;
}

// A quest may ask for time, never for something that the lands open by then cannot give.
TEST_F(ShippedTablesTest, EveryMainQuestAsksOnlyForWhatTheOpenLandsGiveAgainAndAgain) {
    Sources sources;
    for (const QuestData* quest = QuestData::Get(1); quest != nullptr;
         quest = DataBase::Get<QuestData>(quest->Next_Id)) {
        SCOPED_TRACE(fmt::format("quest {} \"{}\"", quest->id, quest->Title));
        // Taken before this quest's kill or building is recorded, so a boss cannot supply the
        // items needed to reach it.
        const std::set<E_StackableItemType> open = sources.Now();
        const std::set<E_StackableItemType> asks = Asks(*quest);
        // Collecting is not a purchase, so such a quest may start its count from zero. The
        // purchases have to accumulate, because the player may have made them before the quest
        // began.
        const bool isPurchase =
            !asks.empty() && quest->Condition_Type_Enum != E_GlobalEventType::Collect_SpecificObject;
        EXPECT_TRUE(!isPurchase || quest->Accumulate) << "what was bought before it would not count";
        for (const E_StackableItemType kind : asks) {
            EXPECT_TRUE(open.contains(kind)) << fmt::format("{} cannot be had yet", kind);
        }
        if (quest->Condition_Type_Enum == E_GlobalEventType::Kill_SpecificEnemy) {
            // The land must be open before the kill is recorded; in the reverse order, a boss
            // standing in the very land it unlocks would pass.
            EXPECT_TRUE(sources.IsOpen(EnemyData::Get(quest->Condition_Param)->ThemeId));
            sources.Killed(quest->Condition_Param);
        } else if (quest->Condition_Type_Enum == E_GlobalEventType::Build_SpecificBuilding) {
            sources.Built(quest->Condition_Param);
        }
    }
}

// The count that a quest names comes from "{0}", so that it is the total of the counter under it: a number written
// into the words (a level, say, that the counter does not count) would tell another story than the counter.
TEST_F(ShippedTablesTest, AQuestsWordsNameNoCountButItsCounters) {
    for (const QuestData* quest : QuestData::GetAllData()) {
        // Both placeholders contain a digit themselves, so they are taken out before the search.
        // "Defeat {0} foes" passes, while "Reach level 5" fails.
        const std::string words = Strings::Replace(Strings::Replace(quest->Desc, "{0}", ""), "{1}", "");
        EXPECT_FALSE(std::ranges::any_of(words, [](char letter) { return std::isdigit(letter) != 0; }))
            << quest->id << " \"" << quest->Desc << "\" counts to " << quest->Condition_Value;
    }
}

}  // namespace
