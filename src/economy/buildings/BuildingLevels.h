#pragma once

#include <string>

#include "data/statics/BuildingLevelData.h"

// What the kinds with a table of levels have in common. `Row` is the table's row type.
namespace Zentoria::ForBuilding::BuildingLevels {

/// The bonfire's level, 0 until it is built.
int OfBonfire();

/// The text in the colour of an improvement.
std::string Improved(std::string_view text);
/// "3 > 4", the second in that colour.
std::string Step(std::int64_t current, std::int64_t next);

/// The price of the level after `curLevel`; null at the top level.
template <class Row>
const std::vector<CurrencyInfo>* CostAfter(int curLevel) {
    const Row* row = DataBase::Get<Row>(curLevel);
    return row != nullptr && curLevel < DataBase::GetCount<Row>() ? &row->GetUpgradeCurrencyInfos() : nullptr;
}

/// The highest level that the bonfire allows.
template <class Row>
int LimitByBonfire() {
    const int bonfireLevel = OfBonfire();
    int limit = 1;
    for (const Row* row : DataBase::GetValuesToList<Row>()) {
        if (row->LimitBonfireLevel > bonfireLevel) {
            return limit;
        }
        limit = row->id;
    }
    return DataBase::GetCount<Row>();
}

}  // namespace Zentoria::ForBuilding::BuildingLevels
