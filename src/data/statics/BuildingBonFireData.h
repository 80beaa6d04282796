#pragma once

#include "data/statics/BuildingLevelData.h"

namespace Quillfen::Statics {

/// The bonfire at each of its levels.
struct BuildingBonFireData : BuildingLevelData {
    /// Null, silently, when there is no such row.
    static const BuildingBonFireData* Get(int id) { return DataBase::Get<BuildingBonFireData>(id); }
    static std::vector<const BuildingBonFireData*> GetAllData() {
        return DataBase::GetValuesToList<BuildingBonFireData>();
    }

    float IncreaseRateAttack = 0;  ///< A fraction.
    float IncreaseRateHp = 0;      ///< A fraction.
};
BOOST_DESCRIBE_STRUCT(BuildingBonFireData, (BuildingLevelData), (IncreaseRateAttack, IncreaseRateHp))

}  // namespace Quillfen::Statics
