#pragma once

#include "data/E_Rarity.h"
#include "data/statics/DataBase.h"

namespace Quillfen::Statics {

using Zentoria::Common::E_Rarity;

/// How far a drawn weapon's damage strays from its rarity's. The id is the `E_Rarity`.
struct WeaponRandomDPSRange : Data {
    static std::vector<const WeaponRandomDPSRange*> GetAllData() {
        return DataBase::GetValuesToList<WeaponRandomDPSRange>();
    }

    /// Null, silently, when there is no such row.
    static const WeaponRandomDPSRange* Get(E_Rarity rarity) {
        return DataBase::Get<WeaponRandomDPSRange>(static_cast<int>(rarity));
    }
    /// Rolls the fraction that is added to a new weapon. It grows with the number of that rarity drawn so far.
    static float GetRandomDPS_AddRate(E_Rarity rarity, int curGachaCount);

    void ParseJson() override;

    float TotalRange = 0;   ///< No weapon is worse or better by more than this fraction.
    float SingleRange = 0;  ///< The width of the window that one draw falls in.
    int MaxCount = 0;       ///< The draws after which the window has slid to the top.

    // Derived from the columns.
    E_Rarity Rarity_Enum{};
};
BOOST_DESCRIBE_STRUCT(WeaponRandomDPSRange, (Data), (TotalRange, SingleRange, MaxCount))

}  // namespace Quillfen::Statics
