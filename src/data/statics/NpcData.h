#pragma once

#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

/// Somebody who hands out quests. The id is the `E_NpcType`.
struct NpcData : Data {
    /// Null, with an error line, when there is no such row.
    static const NpcData* Get(int id) { return DataBase::Require<NpcData>(id); }
    static std::vector<const NpcData*> GetAllData() { return DataBase::GetValuesToList<NpcData>(); }

    std::string Name;
    int Quest_Head_Id = 0;  ///< The first quest of the chain.
};
BOOST_DESCRIBE_STRUCT(NpcData, (Data), (Name, Quest_Head_Id))

}  // namespace Quillfen::Statics
