#pragma once

#include "data/E_BonusOption.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::Common::E_BonusOption;

/// A bonus that can be rolled on a new weapon. The id is only a row number.
struct WeaponBonusOptionData : Data {
    static std::vector<const WeaponBonusOptionData*> GetAllData() {
        return DataBase::GetValuesToList<WeaponBonusOptionData>();
    }

    static void PrepareDatas();
    /// Null, silently, when the option cannot be rolled.
    static const WeaponBonusOptionData* Get(E_BonusOption optionType);

    E_BonusOption BonusOptionType() const { return _bonusOptionType; }

    void ParseJson() override;

    int OptionType = 0;
    float MinValue = 0;        ///< Percent.
    float MaxValue = 0;        ///< Percent.
    std::string PropertyName;  ///< The label.

private:
    E_BonusOption _bonusOptionType{};
};
BOOST_DESCRIBE_STRUCT(WeaponBonusOptionData, (Data), (OptionType, MinValue, MaxValue, PropertyName))

}  // namespace Quillfen::Statics
