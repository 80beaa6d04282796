#pragma once

#include "data/currency/CurrencyInfo.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::UserCurrency::CurrencyInfo;

/// What the level tables of all buildings share. The id is the level, and the cost is that of the next one.
struct BuildingLevelData : Data {
    const std::vector<CurrencyInfo>& GetUpgradeCurrencyInfos() const { return _currencyInfos; }

    void ParseJson() override;

    std::string PrefabName;          ///< The model, below "Building/".
    std::string UpgradeCostTypes;    ///< Item kinds by name or number, separated by commas.
    std::string UpgradeCostAmounts;  ///< One amount for each kind.

private:
    std::vector<CurrencyInfo> _currencyInfos;
};
BOOST_DESCRIBE_STRUCT(BuildingLevelData, (Data), (PrefabName, UpgradeCostTypes, UpgradeCostAmounts))

}  // namespace Quillfen::Statics
