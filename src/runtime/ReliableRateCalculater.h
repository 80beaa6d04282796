#pragma once

#include "Zentoria.h"

namespace Zentoria::Common {

/// Rolls a chance without streaks: in every block of draws the successes stay within one of the expected count.
class ReliableRateCalculater {
public:
    float Rate() const { return _rate; }
    /// Clamped to 0..1. Restarts the block.
    void SetRate(float rate);

    /// The length of a block.
    int SessionCount() const { return _totalSessionCount; }
    /// At least 1. Restarts the block.
    void SetSessionCount(int count);

    int RemainCount() const { return _totalSessionCount - _index; }
    int SuccessCount() const { return _successCount; }
    void RestartSession();

    bool GetNextResult();
    /// A plain roll, without any guarantee.
    static bool RateCheck(float rate);

private:
    void RefreshGuarantees();

    float _rate = 0.0f;
    int _totalSessionCount = 10;
    int _index = 0;         ///< Draws made in this block.
    int _minGuarantee = 0;  ///< Successes that a block must reach.
    int _maxGuarantee = 0;  ///< Successes that a block may not exceed.
    int _successCount = 0;
};

}  // namespace Zentoria::Common
