/*
 * Checks the arithmetic of weapon damage and the level limits of WeaponStatus and of the card,
 * WeaponFormInfo, that is filled from it.
 */
#include "gear/weapons/WeaponStatus.h"

#include <array>

#include "data/SaveTest.h"
#include "data/currency/ItemFormFillInfo.h"
#include "data/currency/WeaponFormInfo.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria {
namespace {

using WeaponRecords = SaveTest;

TEST_F(WeaponRecords, DamageRoundsHalvesToEvenAndIsNeverBelowOne) {
    struct Case {
        int level;
        E_Rarity rarity;
        float addRate;
        std::int64_t fixedAdd;
        std::int64_t dps;
    };
    // Rare starts at 250 and gains 200 a level: level 4 gives 850, -3 counts as 1, and 99 is held
    // at 2050. The rate applies before the fixed amount: 2050 * 0.9 = 1845. Results stay between 1
    // and INT64_MAX.
    const auto cases = std::to_array<Case>({
        {1, E_Rarity::Magic, 0.05f, 2, 170},
        {10, E_Rarity::Rare, -0.1f, 0, 1845},
        {1, E_Rarity::Common, 0.0f, 0, 12},
        {1, E_Rarity::Superior, 0.0f, 0, 18},
        {1, E_Rarity::Common, -2.0f, 100, 88},
        {-3, E_Rarity::Rare, 0.0f, 0, 250},
        {4, E_Rarity::Rare, 0.0f, 0, 850},
        {99, E_Rarity::Rare, 0.0f, 0, 2050},
        {1, E_Rarity::Rare, 0.0f, -1000, 1},
        {1, E_Rarity::Rare, 3e38f, 1, INT64_MAX},
    });
    for (const Case& each : cases) {
        EXPECT_EQ(WeaponManager::CalculateDPS(each.level, each.rarity, each.addRate, each.fixedAdd), each.dps);
    }
}

TEST_F(WeaponRecords, OnlyTheSetterHoldsTheLevelToItsRarity) {
    WeaponStatus weapon(1, 7, 9, E_Rarity::Common, 0.0f, 0, false, true, {});
    EXPECT_EQ(weapon.Level(), 9);
    // The constructor took 9 as given, but the setter stops at 5, the top level of Common.
    weapon.SetLevel(9);
    EXPECT_EQ(weapon.Level(), 5);
}

TEST_F(WeaponRecords, ARarityWithoutARowIsReportedAndHarmless) {
    WeaponStatus weapon(1, 7, 3, E_Rarity::Epic, 0.0f, 50, false, true, {});
    // Refused for want of a row, so the level stays 3. The card falls back to a top level and
    // damage of 1, even with 50 fixed damage.
    weapon.SetLevel(4);
    WeaponFormInfo card;
    card.SetData(weapon);

    EXPECT_EQ(std::tuple(card.Level(), card.MaxLevel(), card.DPS()), std::tuple(3, 1, 1));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

TEST_F(WeaponRecords, ACardSharesItsWeaponsOptionsAndKeepsOnlyTheIdWhenRefilled) {
    WeaponStatus weapon(12, 7, 4, E_Rarity::Rare, 0.0f, 3, true, true, {});
    WeaponFormInfo card;
    card.SetData(weapon);
    // Added after the card was filled, yet the card counts it, since both look at the same list.
    weapon.BonusOptions().emplace_back(E_BonusOption{1}, 0.125f);
    // The level is cut to 30, but the damage stays as it was filled: 850 for level 4 plus 3.
    card.SetLevel(50);
    EXPECT_EQ(std::tuple(card.Level(), card.DPS(), card.BonusOptions()->size()), std::tuple(30, 853, 1u));

    // The 99 does not replace the card's id 12. Level, damage, flags and options are reset.
    card.SetData(ItemFormFillInfo::CreateFillInfo_Weapon(99, 3, E_Rarity::Magic, 40, true));
    EXPECT_EQ(
        std::tuple(card.UniqueId(), card.WeaponId(), card.Level(), card.MaxLevel(), card.DPS(), card.FixedDPSAdd()),
        std::tuple(12, 3, 1, 8, 1, 0));
    EXPECT_FALSE(card.IsLock() || card.IsNew() || card.BonusOptions());
}

}  // namespace
}  // namespace Zentoria
