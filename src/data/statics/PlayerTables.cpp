/*
 * Answers lookups by level for the experience, base stat, currency and smithy tables, and by type
 * for the stackable items. The first three share one pattern: `PrepareDatas` sets up a curve with
 * the columns to interpolate and the last id, and `MaxLevel` and `Get` read from that curve. The
 * smithy keeps only its highest level and reads its rows directly. Items are indexed while they
 * are parsed, so they need no prepare step.
 */
#include "data/statics/BalancingData_Currency.h"
#include "data/statics/EnumHelper.h"
#include "data/statics/LevelUpData_Exp.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "data/statics/PlayerLevelData.h"
#include "data/statics/StackableItemData.h"
#include "data/statics/StaticsController.h"

namespace Quillfen::Statics {

using namespace Zentoria::Common;

namespace {

int smithyMaxId = 1;

OrderedMap<E_StackableItemType, const StackableItemData*>& ItemsByType() {
    static OrderedMap<E_StackableItemType, const StackableItemData*> _typeDict;
    return _typeDict;
}

}  // namespace

void LevelUpData_Exp::PrepareDatas() {
    CurveOf<LevelUpData_Exp>().Init({&LevelUpData_Exp::RequireExp_Acc}, LastId<LevelUpData_Exp>());
}

int LevelUpData_Exp::MaxLevel() {
    return CurveOf<LevelUpData_Exp>().MaxId();
}

const LevelUpData_Exp* LevelUpData_Exp::Get(int level) {
    return CurveOf<LevelUpData_Exp>().GetUpToMax(level);
}

std::int64_t LevelUpData_Exp::PlayerMaxExp_Acc() {
    const LevelUpData_Exp* last = Get(MaxLevel());
    return last != nullptr ? last->RequireExp_Acc : INIT_PLAYER_MAXEXP_ACC;
}

std::int64_t LevelUpData_Exp::GetTotalRequireExp_Acc(int targetLevel) {
    if (const LevelUpData_Exp* row = Get(targetLevel)) {
        return row->RequireExp_Acc;
    }
    DataBase::ReportMissing(typeid(LevelUpData_Exp), targetLevel);
    return INIT_PLAYER_MAXEXP_ACC;
}

std::int64_t LevelUpData_Exp::GetTotalRequireExp_CurLevel(int curLevel) {
    const int level = std::max(curLevel, 1);
    if (level >= MaxLevel()) {
        return INIT_PLAYER_MAXEXP_ACC;
    }
    const LevelUpData_Exp* next = Get(level + 1);
    const LevelUpData_Exp* current = Get(level);
    return next != nullptr && current != nullptr ? next->RequireExp_Acc - current->RequireExp_Acc
                                                 : INIT_PLAYER_MAXEXP_ACC;
}

void PlayerLevelData::PrepareDatas() {
    CurveOf<PlayerLevelData>().Init({&PlayerLevelData::Attack, &PlayerLevelData::Hp}, LastId<PlayerLevelData>());
}

int PlayerLevelData::MaxLevel() {
    return CurveOf<PlayerLevelData>().MaxId();
}

const PlayerLevelData* PlayerLevelData::Get(int level) {
    return CurveOf<PlayerLevelData>().GetUpToMax(level);
}

void BalancingData_Currency::PrepareDatas() {
    CurveOf<BalancingData_Currency>().Init({&BalancingData_Currency::StandardGold}, LastId<BalancingData_Currency>());
}

int BalancingData_Currency::MaxLevel() {
    return CurveOf<BalancingData_Currency>().MaxId();
}

const BalancingData_Currency* BalancingData_Currency::Get(int level) {
    // Levels below 1 are raised to 1 before the lookup, unlike in the two tables above.
    return CurveOf<BalancingData_Currency>().GetUpToMax(std::max(level, 1));
}

void LevelUpData_Smithy::ParseJson() {
    EnumHelper::Convert(*this, CostType, CostType_Enum);
}

void LevelUpData_Smithy::PrepareDatas() {
    SetMaxLevel(LastId<LevelUpData_Smithy>());
}

int LevelUpData_Smithy::MaxLevel() {
    return smithyMaxId;
}

void LevelUpData_Smithy::SetMaxLevel(int level) {
    smithyMaxId = level;
}

const LevelUpData_Smithy* LevelUpData_Smithy::Get(int level) {
    return CommonController<LevelUpData_Smithy>().Get(level);
}

int LevelUpData_Smithy::GetRequireExpAcc(int level) {
    const LevelUpData_Smithy* row = Get(level);
    // A missing row counts as 0 draws.
    return row != nullptr ? row->RequireExp_Acc : 0;
}

int LevelUpData_Smithy::GetRequireExp(int level) {
    // The last level has no next step, so it repeats the one that led to it. With levels 1, 2 and
    // 3 starting at 0, 30 and 80 draws, level 1 needs 30, level 2 needs 50, and level 3 again 50.
    if (IsMaxLevel(level)) {
        return GetRequireExpAcc(level) - GetRequireExpAcc(level - 1);
    }
    return GetRequireExpAcc(std::min(level + 1, MaxLevel())) - GetRequireExpAcc(level);
}

void StackableItemData::ParseJson() {
    EnumHelper::Check(*this, "Type", Type, Type_Enum);
    // Scrolls are recognised by the name of their enumerator, so renaming one can change this
    // flag. The line reads `Type_Enum` and therefore has to follow the check above.
    IsScroll = Enum::Name(Type_Enum).find("WeaponScroll") != std::string_view::npos;
    // The first row of a type wins. The index keeps a pointer to the row itself, which must not
    // move afterwards.
    if (!ItemsByType().TryAdd(Type_Enum, this)) {
        Log::Error("[StackableItemData] Row {} is ignored: {} already has a row.", id, Type_Enum);
    }
}

const StackableItemData* StackableItemData::Get(E_StackableItemType type) {
    const StackableItemData* row = ItemsByType().ValueOr(type);
    if (row == nullptr) {
        Log::Error("[StackableItemData.Get] 찾으려는 타입의 Data 가 없습니다. Type={}", type);
    }
    return row;
}

}  // namespace Quillfen::Statics
