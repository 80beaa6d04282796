#pragma once

#include "data/E_BonusOption.h"
#include "data/E_Rarity.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::Common::E_BonusOption;
using Zentoria::Common::E_Rarity;

/// A bonus that a weapon earns on reaching the top level of a rarity. The id is only a row number.
struct WeaponLevelUpBonusGroup : Data {
    static std::vector<const WeaponLevelUpBonusGroup*> GetAllData() {
        return DataBase::GetValuesToList<WeaponLevelUpBonusGroup>();
    }

    static void PrepareDatas();
    /// The group's rows in file order, or null.
    static const std::vector<const WeaponLevelUpBonusGroup*>* GetGroupList(int groupId);

    void ParseJson() override;

    int GroupID = 0;
    int Rarity = 0;
    int OptionType = 0;
    float Amount = 0;          ///< A fraction.
    std::string PropertyName;  ///< The label.

    // Derived from the columns.
    E_Rarity Rarity_Enum{};
    E_BonusOption OptionType_Enum{};
};
BOOST_DESCRIBE_STRUCT(WeaponLevelUpBonusGroup, (Data), (GroupID, Rarity, OptionType, Amount, PropertyName))

}  // namespace Quillfen::Statics
