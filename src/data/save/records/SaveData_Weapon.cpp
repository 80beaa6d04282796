/*
 * Stores the owned weapons, the equipped ones and the counters around them. Saving turns each
 * `WeaponStatus` into a `StoredWeapon` through `Store`, and `Serializer` writes those by way of
 * the `StoredForm` specialisations. Loading goes the other way: the plain copies are read in full,
 * and `Restore` then constructs the weapons from them.
 */
#include "data/save/records/SaveData_Weapon.h"

#include "data/save/SaveReader.h"
#include "data/save/SaveWriter.h"
#include "engine/core/Saturating.h"

namespace Zentoria::SaveData {

namespace {

// A weapon is built in one go, by its constructor, so it is stored through these plain copies.

struct StoredBonus {
    // The initialisers here and in `StoredWeapon` are what a member keeps when the file lacks it
    // or holds null.
    E_BonusOption type{};
    float value = 0.0f;
};

struct StoredWeapon {
    int uniqueId = 0;
    int weaponId = 0;
    int level = 0;
    E_Rarity rarity{};
    float addRate = 0.0f;
    std::int64_t fixedDPSAdd = 0;
    bool isLock = false;
    bool isNew = false;
    std::vector<StoredBonus> bonusOptions;
    // This and `originDPS` go to the file only; `Restore` does not use them.
    std::int64_t dps = 0;
    std::int64_t originDPS = 0;
};

// Copies a weapon's values through its getters. The designated initialisers must follow the order
// of the fields, and `bonusOptions`, which they leave out, starts empty and is filled afterwards.
StoredWeapon Store(const WeaponStatus& weapon) {
    StoredWeapon stored{.uniqueId = weapon.UniqueId(),
                        .weaponId = weapon.WeaponId(),
                        .level = weapon.Level(),
                        .rarity = weapon.Rarity(),
                        .addRate = weapon.AddRate(),
                        .fixedDPSAdd = weapon.FixedDPSAdd(),
                        .isLock = weapon.IsLock(),
                        .isNew = weapon.IsNew(),
                        .dps = weapon.DPS(),
                        .originDPS = weapon.OriginDPS()};
    for (const BonusOption& option : weapon.BonusOptions()) {
        stored.bonusOptions.push_back({option.BonusOptionType(), option.Value()});
    }
    return stored;
}

// Passes the stored values to the constructor in one call, with the bonus options rebuilt first
// because they are among its arguments. The two DPS values are not passed on.
std::shared_ptr<WeaponStatus> Restore(const StoredWeapon& stored) {
    BonusOptionList options;
    for (const StoredBonus& bonus : stored.bonusOptions) {
        options.emplace_back(bonus.type, bonus.value);
    }
    return std::make_shared<WeaponStatus>(stored.uniqueId, stored.weaponId, stored.level, stored.rarity, stored.addRate,
                                          stored.fixedDPSAdd, stored.isLock, stored.isNew, std::move(options));
}

}  // namespace

// Both specialisations must be declared before `OnSave` and `OnLoad`, which make `Serializer`
// instantiate them.
template <>
struct StoredForm<StoredBonus> {
    static void Visit(auto& bonus, auto member) {
        member("BonusOptionType", bonus.type);
        member("Value", bonus.value);
    }
};

template <>
struct StoredForm<StoredWeapon> {
    static void Visit(auto& weapon, auto member) {
        member("UniqueId", weapon.uniqueId);
        member("WeaponId", weapon.weaponId);
        member("Level", weapon.level);
        member("Rarity", weapon.rarity);
        member("AddRate", weapon.addRate);
        member("FixedDPSAdd", weapon.fixedDPSAdd);
        member("IsLock", weapon.isLock);
        member("IsNew", weapon.isNew);
        member("BonusOptions", weapon.bonusOptions);
        // The braces make a temporary of the field, which marks it as written but not read; a bare
        // `weapon.dps` would be read back too.
        member("DPS", std::int64_t{weapon.dps});
        member("OriginDPS", std::int64_t{weapon.originDPS});
    }
};

int SaveData_Weapon::GetUniqueId() {
    // Counts up before returning, so the first id after `RestoreDefaults` is 1, and
    // `LastInsertIndex` is always the id given out last. At the upper limit it stays there and
    // does not turn negative.
    LastInsertIndex = Saturating::Add(LastInsertIndex, 1);
    return LastInsertIndex;
}

void SaveData_Weapon::OnSave(SaveWriter& node) const {
    OrderedMap<int, StoredWeapon> weapons;
    for (const auto& [uniqueId, weapon] : OwnList) {
        // Each pointer is dereferenced, so `OwnList` may not hold null.
        weapons.Set(uniqueId, Store(*weapon));
    }

    node.Add(KEY_EQUIP_MAIN, Equip_Main);
    // Saved with the weapons, so that numbering continues after a load: with 12 stored, the next
    // id is 13.
    node.Add(KEY_LAST_HAVE_INDEX, LastInsertIndex);
    node.Add(KEY_MAXSLOTCOUNT, UnlockedSlotCount);
    node.Add(KEY_NEXT_ACQUIRE_INDEX, NextAcquireIndex);
    node.AddCollection(KEY_EQUIP_SUBLIST, Equip_SubList);
    node.AddCollection(KEY_OWNLIST, weapons);
    node.AddCollection(KEY_GACHACOUNT, GachaCount_PerRarity);
    node.AddCollection(KEY_FIRST_AQUIRED_WEAPONS, FirstAquiredWeapons);
}

void SaveData_Weapon::OnLoad(const SaveReader& node) {
    // -1 is also the default in `RestoreDefaults`, as are the 1 for the slots and the empty
    // collections.
    Equip_Main = node.Int(KEY_EQUIP_MAIN, -1);
    LastInsertIndex = node.Int(KEY_LAST_HAVE_INDEX);
    UnlockedSlotCount = node.Int(KEY_MAXSLOTCOUNT, 1);
    NextAcquireIndex = node.Int(KEY_NEXT_ACQUIRE_INDEX);
    node.ReadIfPresent(KEY_EQUIP_SUBLIST, Equip_SubList);
    node.ReadIfPresent(KEY_GACHACOUNT, GachaCount_PerRarity);
    node.ReadIfPresent(KEY_FIRST_AQUIRED_WEAPONS, FirstAquiredWeapons);

    // Without this key `OwnList` keeps what it held before.
    if (node.Has(KEY_OWNLIST)) {
        OrderedMap<int, StoredWeapon> weapons;
        // Read into a local map first: if a weapon is malformed, the exception leaves before
        // `OwnList` is cleared.
        node.ReadRequired(KEY_OWNLIST, weapons);
        OwnList.Clear();
        for (const auto& [uniqueId, stored] : weapons) {
            // The key of the map decides where the weapon is filed, while its own id comes from
            // the stored `UniqueId`; `OnSave` writes both.
            OwnList.Set(uniqueId, Restore(stored));
        }
    }
}

void SaveData_Weapon::RestoreDefaults() {
    Equip_Main = -1;
    LastInsertIndex = 0;
    UnlockedSlotCount = 1;
    NextAcquireIndex = 0;
    Equip_SubList.Clear();
    OwnList.Clear();
    GachaCount_PerRarity.Clear();
    FirstAquiredWeapons.clear();
}

}  // namespace Zentoria::SaveData
