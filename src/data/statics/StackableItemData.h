#pragma once

#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;

/// What the player is told about a kind of item. The id is only a row number.
struct StackableItemData : Data {
    /// Null, silently, when there is no such row.
    static const StackableItemData* Get(int id) { return DataBase::Get<StackableItemData>(id); }
    static std::vector<const StackableItemData*> GetAllData() { return DataBase::GetValuesToList<StackableItemData>(); }

    /// Null, with an error line, when the kind has no row.
    static const StackableItemData* Get(E_StackableItemType type);

    void ParseJson() override;

    int Type = 0;
    std::string Name;
    std::string Desc;
    std::string PackageIcon;  ///< The sprite of a heap of them.

    // Derived from the columns.
    E_StackableItemType Type_Enum{};
    bool IsScroll = false;
};
BOOST_DESCRIBE_STRUCT(StackableItemData, (Data), (Type, Name, Desc, PackageIcon))

}  // namespace Quillfen::Statics
