#pragma once

#include <optional>
#include <vector>

#include "data/currency/CurrencyInfo.h"
#include "data/currency/ItemFormFillInfo.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::ForWeapon {

/// The smithy's draw: a rarity by the odds of the smithy's level, then any weapon of that rarity.
class GachaManager {
public:
    static void Init() { PrepareGachaData(); }
    static void Release();

    /// Of one draw.
    static CurrencyInfo Price();
    /// Pays, and gives the new weapon. Null, with nothing taken, when the player cannot pay or gets no weapon.
    static WeaponStatusPtr TryWeaponGacha();

    /// The weapon to hand out for a drawn rarity; for `NONE`, any weapon. The first two that a player ever gets are
    /// fixed by the tutorial, and asking uses them up.
    static std::optional<ItemFormFillInfo> GetRandomWeaponInfo(E_Rarity rarity);
    /// Without the tutorial's rules.
    static std::optional<ItemFormFillInfo> CheatGetRandomWeapon(E_Rarity rarity) {
        return GetRarityRandomWeapon(rarity);
    }

private:
    static void PrepareGachaData();
    static std::optional<ItemFormFillInfo> GetRarityRandomWeapon(E_Rarity rarity);

    static inline OrderedMap<E_Rarity, std::vector<ItemFormFillInfo>> _candidates;
};

}  // namespace Zentoria::ForWeapon
