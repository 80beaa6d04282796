/*
 * Turns the ability rows into one curve per ability and answers questions about level, cost and
 * effect from it. Parsing must come first, since each row can raise the recorded highest level of
 * its ability; PrepareDatas then groups the parsed rows and sets up the curves. Lookups read these
 * shared maps, so an ability without a curve yields null and an effect of 0.
 */
#include <map>

#include "data/statics/AbilityLevelUpCostInfo.h"
#include "data/statics/AbilityListElementInfo.h"
#include "data/statics/EnumHelper.h"
#include "data/statics/InterpolationHelper.h"

namespace Quillfen::Statics {

using namespace Zentoria::Common;

namespace {

struct AbilityCurves {
    OrderedMap<E_AbilityType, int> _maxLevels;
    std::map<E_AbilityType, InterpolationHelper<AbilityLevelUpCostInfo>> _helpers;
};

// The maps are built on the first call, so the first row to be parsed already finds them ready.
AbilityCurves& Curves() {
    static AbilityCurves curves;
    return curves;
}

}  // namespace

void AbilityLevelUpCostInfo::ParseJson() {
    EnumHelper::Convert(*this, AbilityType, AbilityType_Enum);
    EnumHelper::Convert(*this, Cost1_Type, Cost1_Type_Enum);
    EnumHelper::Convert(*this, Cost2_Type, Cost2_Type_Enum);
    EnumHelper::Convert(*this, Cost3_Type, Cost3_Type_Enum);
    EnumHelper::Convert(*this, LockCondType, LockCondType_Enum);

    auto& maxLevels = Curves()._maxLevels;
    // AbilityType_Enum is the key, so its conversion above has to come first. The record starts at
    // 1 and only grows: rows of level 5, 20 and 10 leave 20, in whatever order they arrive.
    maxLevels.Set(AbilityType_Enum, std::max(maxLevels.ValueOr(AbilityType_Enum, 1), CurLevel));
}

void AbilityLevelUpCostInfo::PrepareDatas() {
    using Row = AbilityLevelUpCostInfo;
    std::map<E_AbilityType, std::vector<const Row*>> _abilityLists;
    for (const Row* row : GetAllData()) {
        _abilityLists[row->AbilityType_Enum].push_back(row);
    }
    // Rows of no ability get no curve, so a lookup with None ends in the error branch.
    _abilityLists.erase(E_AbilityType::None);
    for (const auto& [type, rows] : _abilityLists) {
        Curves()._helpers[type].Init(rows, &Row::CurLevel, {&Row::EffectAmount, &Row::Cost1_Amount},
                                     {&Row::Cost2_Amount, &Row::Cost3_Amount});
    }
}

const AbilityLevelUpCostInfo* AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(E_AbilityType abilityType,
                                                                                int curLevel) {
    const auto curve = Curves()._helpers.find(abilityType);
    if (curve == Curves()._helpers.end()) {
        Log::Error("데이터가 없습니다! : type={}, level={} (AbilityLevelUpCostInfo)", abilityType, curLevel);
        return nullptr;
    }
    // Only the upper end is capped. With a last level of 50, a request for 60 reads 50, while one
    // below the first level goes on unchanged and can come back null.
    const int level = std::min(curLevel, GetMaxLevel(abilityType));
    const AbilityLevelUpCostInfo* row = curve->second.GetData(level);
    if (row == nullptr) {
        Log::Error("데이터가 없습니다! : abilType({}) level({}) (AbilityLevelUpCostInfo)", abilityType, level);
    }
    return row;
}

std::int64_t AbilityLevelUpCostInfo::GetEffectAmount(E_AbilityType abilityType, int curLevel) {
    const AbilityLevelUpCostInfo* row = GetAbilityLevelUpCostData(abilityType, curLevel);
    return row != nullptr ? row->EffectAmount : 0;
}

int AbilityLevelUpCostInfo::GetMaxLevel(E_AbilityType abilityType) {
    if (const int* level = Curves()._maxLevels.Find(abilityType)) {
        return *level;
    }
    Log::Error("[AbilityLevelUpCostInfo.GetMaxLevel] 최대레벨값이 준비되지 않은 AbilityType 입니다 : {}", abilityType);
    return 0;
}

bool AbilityLevelUpCostInfo::IsMaxLevel() const {
    // An interpolated row carries the CurLevel of the row below it. With rows 1 and 10, level 5
    // carries 1 and so does not count as the maximum.
    return CurLevel >= GetMaxLevel(AbilityType_Enum);
}

void AbilityListElementInfo::ParseJson() {
    EnumHelper::Check(*this, "AbilityType", id, AbilityType_Enum);
}

int AbilityListElementInfo::MaxLevel() const {
    return AbilityLevelUpCostInfo::GetMaxLevel(AbilityType_Enum);
}

}  // namespace Quillfen::Statics
