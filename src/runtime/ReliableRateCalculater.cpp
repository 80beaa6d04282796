/*
 * Holds the successes of a block between the floor and the ceiling of rate times length, by
 * forcing or refusing them near the limits. A new rate or length recomputes both limits.
 */
#include "runtime/ReliableRateCalculater.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Zentoria::Common {

void ReliableRateCalculater::SetRate(float rate) {
    _rate = Math::Clamp01(rate);
    RefreshGuarantees();
}

void ReliableRateCalculater::SetSessionCount(int count) {
    _totalSessionCount = std::max(1, count);
    RefreshGuarantees();
}

void ReliableRateCalculater::RestartSession() {
    _index = 0;
    _successCount = 0;
}

bool ReliableRateCalculater::GetNextResult() {
    if (_rate == 0.0f || _rate == 1.0f) {
        return _rate == 1.0f;
    }

    // The draw about to be made still counts as remaining. At a rate of 0.25 over 10 draws the
    // limits are 2 and 3, so after 8 misses 2 <= 2 forces both last draws.
    const bool isOwed = RemainCount() <= _minGuarantee - _successCount;
    const bool success = isOwed || (_successCount < _maxGuarantee && RateCheck(_rate));
    if (success) {
        ++_successCount;
    }
    if (++_index >= _totalSessionCount) {
        RestartSession();
    }
    return success;
}

bool ReliableRateCalculater::RateCheck(float rate) {
    return Random().Value() < rate;
}

void ReliableRateCalculater::RefreshGuarantees() {
    const float expected = _rate * static_cast<float>(_totalSessionCount);
    _minGuarantee = Math::FloorToInt(expected);
    _maxGuarantee = Math::CeilToInt(expected);
    RestartSession();
}

}  // namespace Zentoria::Common
