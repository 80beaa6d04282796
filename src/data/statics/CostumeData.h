#pragma once

#include "data/E_BonusOption.h"
#include "data/E_Rarity.h"
#include "data/statics/DataBase.h"
#include "economy/stackables/E_StackableItemType.h"

namespace Quillfen::Statics {

using Zentoria::ArcadeWorld::Stackable::E_StackableItemType;
using Zentoria::Common::E_BonusOption;
using Zentoria::Common::E_Rarity;

/// An outfit for the hunter, with its bonus and its price.
struct CostumeData : Data {
    /// Null, with an error line, when there is no such row.
    static const CostumeData* Get(int id) { return DataBase::Require<CostumeData>(id); }
    static std::vector<const CostumeData*> GetAllData() { return DataBase::GetValuesToList<CostumeData>(); }

    void ParseJson() override;

    std::string Name;
    std::string Prefab;  ///< Below "Costume/Skins/".
    std::string IconSprite;
    int OptionType = 0;
    float OptionValue = 0;   ///< A fraction.
    std::string OptionName;  ///< The label.
    int Rarity = 0;
    int Cost_Type = 0;
    std::int64_t Cost_Amount = 0;

    // Derived from the columns.
    E_BonusOption OptionType_Enum{};
    E_Rarity Rarity_Enum{};
    E_StackableItemType Cost_Type_Enum{};
};
BOOST_DESCRIBE_STRUCT(CostumeData, (Data),
                      (Name, Prefab, IconSprite, OptionType, OptionValue, OptionName, Rarity, Cost_Type, Cost_Amount))

}  // namespace Quillfen::Statics
