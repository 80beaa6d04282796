/*
 * Keeps a list of timed hits and sums it over a short and a long window. Hits come in through
 * `RegistDamage`, and `UpdateList` turns them into the two totals that the getters return.
 */
#include "meta/cheats/DPSManager.h"

#include <algorithm>

#include "engine/core/DateTime.h"

namespace Zentoria::UI {

void DPSManager::Init() {
    _damageList.clear();
    _isInit = true;
}

void DPSManager::Release() {
    _damageList.clear();
    _isInit = false;
}

void DPSManager::RegistDamage(std::int64_t damage) {
    if (_isInit) {
        const std::int64_t now = DateTime::Now().ticks;
        DropOld(now);
        _damageList.push_back({now, damage});
    }
}

void DPSManager::UpdateList() {
    if (!_isInit) {
        return;
    }
    const std::int64_t now = DateTime::Now().ticks;
    DropOld(now);
    _DPS_Sec = _DPS_10Sec = 0;
    for (const DPSInfo& info : _damageList) {
        _DPS_10Sec += info.Damage;
        // The long total contains the short one: a hit 2 seconds old counts in both, one 5 seconds
        // old only in the long.
        if (info.Time + C_ShortDPSSec * TimeSpan::TicksPerSecond >= now) {
            _DPS_Sec += info.Damage;
        }
    }
}

void DPSManager::DropOld(std::int64_t now) {
    const auto isRecent = [now](const DPSInfo& info) {
        return info.Time + C_LongDPSSec * TimeSpan::TicksPerSecond >= now;
    };
    // The list is in time order, so everything before the first recent hit is too old.
    _damageList.erase(_damageList.begin(), std::ranges::find_if(_damageList, isRecent));
}

}  // namespace Zentoria::UI
