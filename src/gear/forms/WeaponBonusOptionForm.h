#pragma once

#include <array>

#include "data/currency/WeaponFormInfo.h"
#include "engine/ui/Text.h"

namespace Zentoria::ForWeapon {

/// One line of a weapon's rolled bonuses.
class WeaponBonusOptionForm : public BehaviourBase {
public:
    static constexpr int MAX_OPTION_COUNT = 3;
    using List = std::array<Ref<WeaponBonusOptionForm>, MAX_OPTION_COUNT>;

    /// Shows the weapon's bonuses and clears the lines that are left. False when it has none.
    static bool Fill(const List& forms, const WeaponFormInfo& weapon);

    /// `value` is a fraction.
    void SetForm(std::string_view name, float value);
    void ClearForm() { ShowEmpty(true); }

    // Set by the template.
    Ref<Text> _infoLabel;
    Ref<Text> _infoValue;
    Ref<Node> _goEmpty;

private:
    void ShowEmpty(bool isEmpty);
};

}  // namespace Zentoria::ForWeapon
