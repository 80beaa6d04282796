/*
 * Indexes the offer rows by group, level and percent while the table is parsed, and later draws
 * one for a player's progress. `ParseJson` validates a row and files a pointer to it, along with
 * its key. A lookup goes from the progress to the nearest key, from that key to its rows, and from
 * those rows to a weighted draw. The index stores plain pointers, so the rows have to stay at
 * their addresses for as long as it is used.
 */
#include "data/statics/IngameRVData.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/Random.h"
#include "runtime/WeightedRandomPicker.h"

namespace Quillfen::Statics {
namespace {

using enum E_StackableItemType;

/// What an offer may give.
constexpr auto _ableSet =
    std::to_array<E_StackableItemType>({Stackable_Gold, Stackable_Gem, Stackable_SoulStone, Stackable_SoulStone2,
                                        Stackable_SoulStone3, Stackable_SoulStone4, Stackable_SoulStone5});

// The set finds the nearest key and the map holds the rows. A key in the set has rows in the map
// under the same level and percent, because `ParseJson` fills both.
struct DataSetContainer {
    std::set<IngameRVData::CombinedKey> _keySet;
    OrderedMap<int, OrderedMap<int, IngameRVData::Rows>> _expSetByLv;
};

OrderedMap<int, DataSetContainer>& DataSets() {
    static OrderedMap<int, DataSetContainer> _dataSetsByGroup;
    return _dataSetsByGroup;
}

}  // namespace

void IngameRVData::ParseJson() {
    _currencyType_Enum = static_cast<E_StackableItemType>(Currency_Type);
    // `Unknown` is tested first, so a row that is switched off is left out without an error line.
    if (_currencyType_Enum == Unknown || !IsValid()) {
        return;
    }
    _combinedKey = {Level, Exp_Percent};
    // The group is created only after the row has passed, so an existing group has at least one
    // key.
    DataSetContainer& group = DataSets()[Group];
    group._expSetByLv[Level][Exp_Percent].push_back(this);
    group._keySet.insert(_combinedKey);
}

bool IngameRVData::IsValid() const {
    // Logs and returns false, so each check below can report and leave in one statement. The first
    // fault found is the only one reported.
    const auto refuse = [this](const std::string& fault) {
        Log::Error("[IngameRVData - ParseJson] ID({})의 {}", id, fault);
        return false;
    };
    const auto refuseRange = [&refuse](std::string_view column, auto value) {
        return refuse(fmt::format("{}({})값이 범위를 벗어났습니다. 시트를 확인해주세요.", column, value));
    };

    if (!Enum::IsDefined(_currencyType_Enum)) {
        return refuse(fmt::format(
            "currency_type({})은 E_StackableItemType에 정의되어있지 않습니다. 시트를 확인해주세요.", Currency_Type));
    }
    // Being defined in the enum is not enough: a type must also be listed in `_ableSet` before an
    // offer may give it.
    if (std::ranges::count(_ableSet, _currencyType_Enum) == 0) {
        return refuse(fmt::format(
            "_currencyType({})은 지원하지 않는 형식의 재화 타입입니다. 시트 혹은 스크립트의 _ableSet을 확인해주세요.",
            _currencyType_Enum));
    }
    if (Level < 0) {
        return refuse(fmt::format("level({}) 값이 범위를 벗어났습니다. 시트를 확인해주세요.", Level));
    }
    if (Exp_Percent < 0 || Exp_Percent > 100) {
        return refuse(
            fmt::format("exp_percent({})값이 범위[0, 100]를 벗어났습니다. 시트를 확인해주세요.", Exp_Percent));
    }
    if (Rand_Weight < 0.0f) {
        return refuseRange("rand_weight", Rand_Weight);
    }
    if (Amount_Min < 0) {
        return refuseRange("amount_min", Amount_Min);
    }
    if (Amount_Max < 0) {
        return refuseRange("amount_max", Amount_Max);
    }
    // Equal bounds pass and describe a fixed amount.
    if (Amount_Max < Amount_Min) {
        return refuse(
            fmt::format("amount_min({})이 amount_max({})보다 큽니다. 시트를 확인해주세요.", Amount_Min, Amount_Max));
    }
    return true;
}

std::int64_t IngameRVData::GetRandomAmount() const {
    // The fraction is dropped: between 10 and 20, a draw of 14.9 gives 14.
    return Math::Truncate<std::int64_t>(Random().Range(static_cast<float>(Amount_Min), static_cast<float>(Amount_Max)));
}

const OrderedMap<int, IngameRVData::Rows>* IngameRVData::GetDataList(int group, int level) {
    const DataSetContainer* rows = DataSets().Find(group);
    return rows != nullptr ? rows->_expSetByLv.Find(level) : nullptr;
}

const IngameRVData::Rows* IngameRVData::GetDataList(int group, int level, int curExpPercent) {
    const std::optional<CombinedKey> near = GetNearCombineKey(group, level, curExpPercent);
    // The inner list needs no null check, since the key was taken from this same group.
    return near ? GetDataList(group, near->Level)->Find(near->ExpPercent) : nullptr;
}

std::optional<IngameRVData::CombinedKey> IngameRVData::GetNearCombineKey(int group, int level, int curExpPercent) {
    const DataSetContainer* rows = DataSets().Find(group);
    if (rows == nullptr) {
        return std::nullopt;
    }
    // The search is strict, so a player exactly on a key has already passed it. With keys (1, 50),
    // (1, 100) and (2, 50), progress (1, 50) gets (1, 100), while progress (3, 0) is beyond them
    // all and gets the last, (2, 50).
    const auto beyond = rows->_keySet.upper_bound({level, curExpPercent});
    return beyond != rows->_keySet.end() ? *beyond : *rows->_keySet.rbegin();
}

const IngameRVData* IngameRVData::GetRandomData(int group, int level, int curExpPercent) {
    const Rows* rows = GetDataList(group, level, curExpPercent);
    if (rows == nullptr) {
        return nullptr;
    }
    // Only the rows of the one chosen key compete, with their weights taken as they stand in the
    // table.
    Zentoria::Common::WeightedRandomPicker<const IngameRVData*> _randomPicker;
    for (const IngameRVData* row : *rows) {
        _randomPicker.Add(row, row->Rand_Weight);
    }
    return _randomPicker.RandomPick();
}

}  // namespace Quillfen::Statics
