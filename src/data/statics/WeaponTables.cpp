/*
 * Fills the enum fields of the weapon tables from their raw numbers and answers the rows' static
 * lookups. Level tables are read through a curve or a `CommonController`, while the two bonus
 * tables keep their own index in `Bonuses()`. That index is empty until each table's
 * `PrepareDatas` has run, and for bonus options `ParseJson` must come before that, because the
 * index is keyed by a parsed field. The rest rolls the damage offset of a new weapon and prices
 * sub-weapon slots.
 */
#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/EnumHelper.h"
#include "data/statics/StaticsController.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "data/statics/WeaponBonusOptionData.h"
#include "data/statics/WeaponData.h"
#include "data/statics/WeaponLevelDPSData.h"
#include "data/statics/WeaponLevelUpBonusGroup.h"
#include "data/statics/WeaponLevelUpCostData.h"
#include "data/statics/WeaponLevelUpGoldCostData.h"
#include "data/statics/WeaponLevelUpScrollCostData.h"
#include "data/statics/WeaponRandomDPSRange.h"
#include "engine/core/Random.h"

namespace Quillfen::Statics {

using namespace Zentoria::Common;

namespace {

// Holds borrowed pointers to table rows, so both `PrepareDatas` must run again whenever those rows
// are replaced.
struct BonusIndexes {
    OrderedMap<int, std::vector<const WeaponLevelUpBonusGroup*>> _groupDict;
    OrderedMap<E_BonusOption, const WeaponBonusOptionData*> _optionDatas;
};

BonusIndexes& Bonuses() {
    static BonusIndexes indexes;
    return indexes;
}

}  // namespace

void WeaponData::ParseJson() {
    EnumHelper::Check(*this, "Rarity", Rarity, Rarity_Enum);
    EnumHelper::Check(*this, "MoveType", MoveType, MoveType_Enum);
    EnumHelper::Check(*this, "Category", Category, Category_Enum);
}

void WeaponLevelDPSData::PrepareDatas() {
    CurveOf<WeaponLevelDPSData>().Init({&WeaponLevelDPSData::DPS}, LastId<WeaponLevelDPSData>());
}

int WeaponLevelDPSData::MaxLevel() {
    return CurveOf<WeaponLevelDPSData>().MaxId();
}

const WeaponLevelDPSData* WeaponLevelDPSData::Get(int level) {
    return CurveOf<WeaponLevelDPSData>().GetUpToMax(level);
}

// Changes the same curve that `MaxLevel` and `Get` read, so later lookups follow the new top.
void WeaponLevelDPSData::SetMaxLevel(int level) {
    CurveOf<WeaponLevelDPSData>().SetMaxId(level);
}

void WeaponLevelUpCostData::ParseJson() {
    EnumHelper::Convert(*this, StackableItemType, StackableItemType_Enum);
    EnumHelper::Convert(*this, StackableScrollType, StackableScrollType_Enum);
}

const WeaponLevelUpCostData* WeaponLevelUpCostData::Get(int weaponLevel) {
    return CommonController<WeaponLevelUpCostData>().Get(weaponLevel);
}

void WeaponLevelUpGoldCostData::ParseJson() {
    EnumHelper::Convert(*this, CostItemType, CostItemType_Enum);
}

void WeaponLevelUpGoldCostData::PrepareDatas() {
    using Row = WeaponLevelUpGoldCostData;
    // Only the amount is listed for interpolation; a value between two item types would mean
    // nothing.
    CurveOf<Row>().Init({&Row::RequireAmount}, LastId<Row>());
}

const WeaponLevelUpGoldCostData* WeaponLevelUpGoldCostData::Get(int weaponLevel) {
    return CurveOf<WeaponLevelUpGoldCostData>().Get(weaponLevel);
}

void WeaponLevelUpScrollCostData::ParseJson() {
    EnumHelper::Convert(*this, CostItemType, CostItemType_Enum);
}

const WeaponLevelUpScrollCostData* WeaponLevelUpScrollCostData::Get(int weaponLevel) {
    return CommonController<WeaponLevelUpScrollCostData>().Get(weaponLevel);
}

void WeaponLevelUpBonusGroup::ParseJson() {
    EnumHelper::Check(*this, "Rarity", Rarity, Rarity_Enum);
    EnumHelper::Check(*this, "E_BonusOption", OptionType, OptionType_Enum);
}

void WeaponLevelUpBonusGroup::PrepareDatas() {
    // Without the clear, a second run would append every row to its group again.
    Bonuses()._groupDict.Clear();
    for (const WeaponLevelUpBonusGroup* row : GetAllData()) {
        Bonuses()._groupDict[row->GroupID].push_back(row);
    }
}

const std::vector<const WeaponLevelUpBonusGroup*>* WeaponLevelUpBonusGroup::GetGroupList(int groupId) {
    return Bonuses()._groupDict.Find(groupId);
}

void WeaponBonusOptionData::ParseJson() {
    // `PrepareDatas` uses this field as the key. Were it still unset there, all rows would share
    // one key and only the first would be kept.
    _bonusOptionType = static_cast<E_BonusOption>(OptionType);
}

void WeaponBonusOptionData::PrepareDatas() {
    Bonuses()._optionDatas.Clear();
    for (const WeaponBonusOptionData* row : GetAllData()) {
        // The first row visited wins. If rows 3 and 7 name the same option, `Get` returns row 3,
        // and row 7 is logged and left out.
        if (!Bonuses()._optionDatas.TryAdd(row->_bonusOptionType, row)) {
            Log::Error("[WeaponBonusOptionData] Row {} is ignored: {} already has a row.", row->id,
                       row->_bonusOptionType);
        }
    }
}

const WeaponBonusOptionData* WeaponBonusOptionData::Get(E_BonusOption optionType) {
    return Bonuses()._optionDatas.ValueOr(optionType);
}

void WeaponRandomDPSRange::ParseJson() {
    // This table has no rarity column, so the row's id is checked as the enum value. For an
    // undefined id `Rarity_Enum` keeps its default.
    if (Enum::IsDefined(static_cast<E_Rarity>(id))) {
        Rarity_Enum = static_cast<E_Rarity>(id);
    } else {
        Log::Error("[Parse WeaponRandomDPSRange] E_Rarity 으로 파싱이 불가능한 데이터입니다. : id = {}", id);
    }
}

float WeaponRandomDPSRange::GetRandomDPS_AddRate(E_Rarity rarity, int curGachaCount) {
    // `Require` leaves an error line for a missing rarity, unlike the silent `Get`. The weapon
    // then gets 0, neither a bonus nor a penalty.
    const WeaponRandomDPSRange* row = DataBase::Require<WeaponRandomDPSRange>(Enum::ToInt(rarity));
    if (row == nullptr) {
        return 0.0f;
    }
    // Guards the division by `MaxCount` below.
    if (row->MaxCount == 0) {
        Log::Error("[WeaponRandomDPSRange.GetRandomDPS_AddRate] GrowthCount 값이 0입니다!! 1 이상이어야 합니다");
        return 0.0f;
    }
    // A window of width `SingleRange` slides from the bottom of ±`TotalRange` to its top. With a
    // total of 0.2, a single range of 0.1 and a `MaxCount` of 10, `firstTop` is -0.1 and `step`
    // 0.03. Count 0 rolls in -0.2 to -0.1, count 5 in -0.05 to 0.05, and count 10 or more in 0.1
    // to 0.2.
    const float firstTop = row->SingleRange - row->TotalRange;
    const float step = (row->TotalRange - firstTop) / static_cast<float>(row->MaxCount);
    const float slide = step * static_cast<float>(std::min(curGachaCount, row->MaxCount));
    return Random().Range(slide - row->TotalRange, slide + firstTop);
}

void BalancingData_Rarity::ParseJson() {
    EnumHelper::Convert(*this, SellType1, SellType1_Enum);
    EnumHelper::Convert(*this, SellScrollType, SellScrollType_Enum);
}

void SubWeaponUnlockCostData::ParseJson() {
    EnumHelper::Check(*this, "RequireType", RequireType, RequireType_Enum);
}

SubWeaponUnlockCostData::Price SubWeaponUnlockCostData::GetSubWeaponSlot_PurchaseCost(int targetSlotIndex) {
    constexpr Price unpayable{Enum::ToInt(E_StackableItemType::Unknown), 999999};
    // `Get` has already logged a missing row, so the fallback price is returned without another
    // message.
    const SubWeaponUnlockCostData* row = Get(targetSlotIndex);
    return row != nullptr ? Price{row->RequireType, row->RequireCost} : unpayable;
}

}  // namespace Quillfen::Statics
