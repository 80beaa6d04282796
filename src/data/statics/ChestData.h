#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A kind of treasure chest.
struct ChestData : Data {
    /// Null, with an error line, when there is no such row.
    static const ChestData* Get(int id) { return DataBase::Require<ChestData>(id); }
    static std::vector<const ChestData*> GetAllData() { return DataBase::GetValuesToList<ChestData>(); }

    std::string Name;
    std::string PrefabName;  ///< Names both its template and its icon.
    int RevealTimeSec = 0;
    int RewardGroupId = 0;
    int RateGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(ChestData, (Data), (Name, PrefabName, RevealTimeSec, RewardGroupId, RateGroupId))

}  // namespace Quillfen::Statics
