#pragma once

#include <vector>

#include "Zentoria.h"
#include "data/E_BonusOption.h"

namespace Zentoria::ForWeapon {

/// One bonus that a weapon rolled when it was acquired.
class BonusOption {
public:
    BonusOption(E_BonusOption bonusOption, float value) : _bonusOption(bonusOption), _value(value) {}

    E_BonusOption BonusOptionType() const { return _bonusOption; }
    void SetBonusOptionType(E_BonusOption bonusOption) { _bonusOption = bonusOption; }
    /// A fraction: a roll of 12.5 % is 0.125.
    float Value() const { return _value; }

private:
    E_BonusOption _bonusOption;
    float _value;
};

using BonusOptionList = std::vector<BonusOption>;

}  // namespace Zentoria::ForWeapon
