#pragma once

#include "engine/core/Random.h"

namespace Zentoria::ArcadeWorld::Battle {

/// Decides which of an elite's strikes carry its special attack: the very first, and then every so many. It belongs to
/// the skill, so it counts the strikes of all enemies that use it, for the whole run.
class SpecialCycle {
public:
    static constexpr int skillCycleCount = 3;

    /// Each special comes up to `maxReduction` strikes early, at random.
    explicit constexpr SpecialCycle(int length = skillCycleCount, int maxReduction = 0)
        : _length(length), _maxReduction(maxReduction) {}
    static constexpr SpecialCycle EveryOther() { return SpecialCycle(2); }

    /// Counts one strike; true when it carries the special.
    bool Advance() {
        if (--_curSkillIndex > 0) {
            return false;
        }
        _curSkillIndex = _length - (_maxReduction > 0 ? Engine::Random().Range(0, _maxReduction + 1) : 0);
        return true;
    }

private:
    int _length;
    int _maxReduction;
    int _curSkillIndex = 0;  ///< Strikes until the next special.
};

}  // namespace Zentoria::ArcadeWorld::Battle
