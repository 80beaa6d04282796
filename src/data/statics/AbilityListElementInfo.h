#pragma once

#include "battle/E_AbilityType.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Battle::E_AbilityType;

/// How an ability is shown in the training list. The id is the `E_AbilityType`.
struct AbilityListElementInfo : Data {
    /// Null, with an error line, when there is no such row.
    static const AbilityListElementInfo* Get(int id) { return DataBase::Require<AbilityListElementInfo>(id); }
    static std::vector<const AbilityListElementInfo*> GetAllData() {
        return DataBase::GetValuesToList<AbilityListElementInfo>();
    }

    int MaxLevel() const;

    void ParseJson() override;

    std::string Title;
    std::string Desc;
    std::string IconName;

    // Derived from the columns.
    E_AbilityType AbilityType_Enum{};
};
BOOST_DESCRIBE_STRUCT(AbilityListElementInfo, (Data), (Title, Desc, IconName))

}  // namespace Quillfen::Statics
