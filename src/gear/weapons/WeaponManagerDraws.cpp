/*
 * Draws a weapon in two steps, first a rarity from the rate group and then a weapon of that
 * rarity, and puts it among the owned weapons. The draw count and the save follow only when the
 * new weapon can be looked up by its unique id.
 */
#include "data/statics/GachaRateData.h"
#include "gear/gacha/GachaManager.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::ForWeapon {

ItemFormFillInfo WeaponManager::AcquireRandomWeapon(int gachaRateGroupId) {
    const E_Rarity rarity = GachaRateData::GetRandomRarity(gachaRateGroupId);
    // An empty draw becomes a default-built info and still goes through AcquireWeapon; the lookup
    // below decides whether it worked.
    ItemFormFillInfo drawn = GachaManager::GetRandomWeaponInfo(rarity).value_or(ItemFormFillInfo());
    drawn.SetUniqueId(AcquireWeapon(drawn.ItemId(), drawn.IsRandomDPS(), drawn.IsBonusOption(), drawn.FixedDPSAdd()));
    if (GetWeaponStatus(drawn.UniqueId())) {
        AddGachaCount(rarity);
        ReserveSave();
    } else {
        Log::Error("무기 생성 실패(uniqueId{0})무기는 1레벨 고정", drawn.UniqueId());
    }
    return drawn;
}

// Null when the drawn weapon was not created.
WeaponStatusPtr WeaponManager::AcquireRandomWeaponStatus(int gachaRateGroupId) {
    return GetWeaponStatus(AcquireRandomWeapon(gachaRateGroupId).UniqueId());
}

void WeaponManager::AddGachaCount(E_Rarity rarity) {
    ++GachaCount_PerRarity()[rarity];
}

// Only picks an id, nothing is acquired; 0 stands for no weapon.
int WeaponManager::CheatRandomWeaponId(E_Rarity rarity) {
    const auto weapon = rarity != E_Rarity::NONE ? GachaManager::CheatGetRandomWeapon(rarity) : std::nullopt;
    return weapon ? weapon->ItemId() : 0;
}

}  // namespace Zentoria::ForWeapon
