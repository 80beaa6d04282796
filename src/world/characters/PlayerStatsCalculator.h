#pragma once

#include <array>
#include <string_view>

#include "Zentoria.h"
#include "data/E_BonusOption.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

class UnitStat;

/// Gathers the hunter's bonuses from his weapons, his costume and the bonfire, and applies their totals to a stat.
class PlayerStatsCalculator {
public:
    /// A fraction (0.1 is +10 %) for each option, indexed by its value.
    using BuffValues = std::array<float, Enum::Members<E_BonusOption>.size()>;

    /// The main weapon and five sub-weapons.
    static constexpr int WEAPON_MAX_COUNT = 6;

    void RecalculateAllBuffs();
    /// For a fresh copy: applying twice counts twice. It changes nothing before the first recalculation.
    void ApplyTotalBuffs(UnitStat& unitStat) const;

    /// `Unknown` is ignored.
    static void AddBuffOptions(BuffValues& buffValues, E_BonusOption addOption_Type, float addOption_Amount);
    static float GetAddValue(float origin, float calValue) { return origin + calValue; }
    static float GetMulValue(float origin, float calValue) { return origin * (calValue + 1.0f); }
    static void PrintBuffValues(const BuffValues& baseOptions, std::string_view prefix);

private:
    void CollectWeaponBuffs();
    void CollectCostumeBuff();
    void CollectBonfireBuffs();
    float Total(E_BonusOption option) const;

    BuffValues _totalBuffValues{};
    BuffValues _weaponRandomBuffValues{};
    BuffValues _weaponLevelBuffValues{};
    BuffValues _costumeBuffValues{};
    BuffValues _bonfireBuffValues{};
    bool _isCalculated = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
