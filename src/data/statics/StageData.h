#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// A region of the world. The id is its number.
struct StageData : Data {
    /// Null, with an error line, when there is no such row.
    static const StageData* Get(int id) { return DataBase::Require<StageData>(id); }
    static std::vector<const StageData*> GetAllData() { return DataBase::GetValuesToList<StageData>(); }

    std::string Name;
    int UnlockCondEnemyID = 0;  ///< Whose defeat opens it; -1 for a stage that is open from the start.
};
BOOST_DESCRIBE_STRUCT(StageData, (Data), (Name, UnlockCondEnemyID))

}  // namespace Quillfen::Statics
