#pragma once

#include <vector>

#include "Zentoria.h"

namespace Zentoria::UI {

/// Sums the damage dealt to enemies over the last seconds of the wall clock. The figures are totals, not rates.
class DPSManager {
public:
    static constexpr std::int64_t C_ShortDPSSec = 3;
    static constexpr std::int64_t C_LongDPSSec = 10;

    static void Init();
    static void Release();

    /// Ignored before `Init`.
    static void RegistDamage(std::int64_t damage);
    static void UpdateList();

    // As of the last `UpdateList`.
    static std::int64_t DPS_Sec() { return _DPS_Sec; }
    static std::int64_t DPS_10Sec() { return _DPS_10Sec; }
    static std::size_t RecordCount() { return _damageList.size(); }

private:
    struct DPSInfo {
        std::int64_t Time;  ///< Ticks.
        std::int64_t Damage;
    };

    static void DropOld(std::int64_t now);

    static inline std::vector<DPSInfo> _damageList;  ///< Oldest first. A vector, so that a warm one never allocates.
    static inline std::int64_t _DPS_Sec = 0;
    static inline std::int64_t _DPS_10Sec = 0;
    static inline bool _isInit = false;
};

}  // namespace Zentoria::UI
