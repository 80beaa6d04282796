/*
 * Connects the name of a table to the code that parses its rows, and builds the derived lookups
 * once the rows are there. `ParseStatic` handles one table per call, in whatever order the index
 * lists them. `PrepareTables` is a separate, later step because it works on whole tables.
 */
#include "data/statics/Parser.h"

#include <array>

#include "data/statics/DataBaseParse.h"
#include "data/statics/Tables.h"

namespace Quillfen::Statics {
namespace {

// `parse` points to the `DataBase::Parse` instantiation for one row type, which lets tables of
// different types share one array.
struct KnownTable {
    std::string_view name;
    void (*parse)(std::string_view jsonString);
};

// The compiler does not tie a name to its row type, so both halves of a line have to be kept in
// step. A misspelled name shows up only as a table that stays empty, since `ParseStatic` reports
// nothing for it. `Locale` has no line here, so a table of that name would be passed over.
constexpr auto KnownTables = std::to_array<KnownTable>({
    {"LevelUpData_Exp", DataBase::Parse<LevelUpData_Exp>},
    {"PlayerLevelData", DataBase::Parse<PlayerLevelData>},
    {"BalancingData_Currency", DataBase::Parse<BalancingData_Currency>},
    {"LevelUpData_Smithy", DataBase::Parse<LevelUpData_Smithy>},
    {"StackableItemData", DataBase::Parse<StackableItemData>},
    {"AbilityLevelUpCostInfo", DataBase::Parse<AbilityLevelUpCostInfo>},
    {"AbilityListElementInfo", DataBase::Parse<AbilityListElementInfo>},
    {"BuildingData", DataBase::Parse<BuildingData>},
    {"BuildingBonFireData", DataBase::Parse<BuildingBonFireData>},
    {"BuildingChestStoreData", DataBase::Parse<BuildingChestStoreData>},
    {"BuildingLumberMillData", DataBase::Parse<BuildingLumberMillData>},
    {"BuildingSmithyData", DataBase::Parse<BuildingSmithyData>},
    {"BuildingStoneHouseData", DataBase::Parse<BuildingStoneHouseData>},
    {"WeaponData", DataBase::Parse<WeaponData>},
    {"WeaponLevelDPSData", DataBase::Parse<WeaponLevelDPSData>},
    {"WeaponLevelUpCostData", DataBase::Parse<WeaponLevelUpCostData>},
    {"WeaponLevelUpGoldCostData", DataBase::Parse<WeaponLevelUpGoldCostData>},
    {"WeaponLevelUpScrollCostData", DataBase::Parse<WeaponLevelUpScrollCostData>},
    {"WeaponLevelUpBonusGroup", DataBase::Parse<WeaponLevelUpBonusGroup>},
    {"WeaponBonusOptionData", DataBase::Parse<WeaponBonusOptionData>},
    {"WeaponRandomDPSRange", DataBase::Parse<WeaponRandomDPSRange>},
    {"BalancingData_Rarity", DataBase::Parse<BalancingData_Rarity>},
    {"SubWeaponUnlockCostData", DataBase::Parse<SubWeaponUnlockCostData>},
    {"GachaRateData", DataBase::Parse<GachaRateData>},
    {"ChestData", DataBase::Parse<ChestData>},
    {"RewardGroupData", DataBase::Parse<RewardGroupData>},
    {"ChestSpawnerData", DataBase::Parse<ChestSpawnerData>},
    {"BulletData", DataBase::Parse<BulletData>},
    {"EffectData", DataBase::Parse<EffectData>},
    {"SkillData", DataBase::Parse<SkillData>},
    {"EnemyData", DataBase::Parse<EnemyData>},
    {"EnemySpawnGroupData", DataBase::Parse<EnemySpawnGroupData>},
    {"SoundData", DataBase::Parse<SoundData>},
    {"QuestData", DataBase::Parse<QuestData>},
    {"NpcData", DataBase::Parse<NpcData>},
    {"StageData", DataBase::Parse<StageData>},
    {"CostumeData", DataBase::Parse<CostumeData>},
    {"MilestonePresetData", DataBase::Parse<MilestonePresetData>},
    {"IngameRVData", DataBase::Parse<IngameRVData>},
    {"RemoteConfig", DataBase::Parse<RemoteConfig>},
});

}  // namespace

void Parser::ParseStatic(std::string_view key, std::string_view jsonString) {
    for (const KnownTable& table : KnownTables) {
        // The match is exact, case included. The names in the list are distinct, so at most one
        // parser runs for a key even though the loop goes on.
        if (table.name == key) {
            table.parse(jsonString);
        }
    }
}

// The level tables take their last id from the loaded rows, so a call before loading would fix the
// wrong maximum. The smithy's maximum, for example, is 1 until its `PrepareDatas` has run. Rows
// loaded later need another call before they count. Tables such as `StackableItemData` and
// `IngameRVData` are absent because they build their index row by row in `ParseJson`.
void PrepareTables() {
    AbilityLevelUpCostInfo::PrepareDatas();
    BalancingData_Currency::PrepareDatas();
    GachaRateData::PrepareDatas();
    LevelUpData_Exp::PrepareDatas();
    LevelUpData_Smithy::PrepareDatas();
    PlayerLevelData::PrepareDatas();
    RewardGroupData::PrepareDatas();
    WeaponLevelDPSData::PrepareDatas();
    WeaponBonusOptionData::PrepareDatas();
    WeaponLevelUpBonusGroup::PrepareDatas();
    WeaponLevelUpGoldCostData::PrepareDatas();
}

}  // namespace Quillfen::Statics
