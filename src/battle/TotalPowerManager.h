#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "battle/E_AbilityType.h"

namespace Zentoria::ArcadeWorld::ForCharacter {
class UnitStat;
}

namespace Zentoria::ArcadeWorld::Battle {

/// The one number that sums up the hunter's strength. It follows his level, abilities, weapons and costume, and shows
/// a toast when it changes.
class TotalPowerManager {
public:
    /// After every recalculation, also when the power stayed the same.
    static inline Event<std::int64_t> OnChangeTotalPower;

    // The damage per second found by the hunter's last recalculation. The skills' share is no part of the power.
    static inline std::int64_t DPS_MainWeapon = 0;
    static inline std::int64_t DPS_MainWeapon_Skill = 0;
    static inline std::int64_t DPS_SubWeapons = 0;
    static inline std::int64_t DPS_SubWeapons_Skill = 0;

    static void Init();
    static void Release();
    static bool IsInit() { return _isInit; }
    static void SetIsInit(bool isInit) { _isInit = isInit; }

    static std::int64_t TotalPower();
    /// 0, changing nothing, without a hunter.
    static std::int64_t RecalculatePlayerTotalPower();
    /// Rates any unit's stats, always together with the weapons that the hunter has equipped.
    static std::int64_t CalcTotalPower(const UnitStat& unitStat);

private:
    static void SetTotalPower(std::int64_t value);
    static void OnChangePlayerLevel(int level);
    static void OnChangeAbilityLevel(E_AbilityType abilityType, int level);
    static void OnChangeWeapons();
    static void OnChangeCostume(int costumeID);

    static inline bool _isInit = false;
    static inline std::int64_t _totalPower = 0;
};

}  // namespace Zentoria::ArcadeWorld::Battle
