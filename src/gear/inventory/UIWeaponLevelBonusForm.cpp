/*
 * Shows one level bonus as locked or earned. `SetData` fixes its unlock level and texts, and has
 * to run before `Refresh` compares a level with them.
 */
#include "gear/inventory/UIWeaponLevelBonusForm.h"

#include "data/statics/BalancingData_Rarity.h"
#include "data/statics/WeaponLevelUpBonusGroup.h"
#include "engine/core/Strings.h"

namespace Zentoria::ForWeapon {

void UIWeaponLevelBonusForm::SetData(const WeaponLevelUpBonusGroup& levelBonusData, int curLevel) {
    const BalancingData_Rarity* balance = BalancingData_Rarity::Get(levelBonusData.Rarity_Enum);
    // Without a balance row, the largest int keeps the bonus locked at any real level.
    _unlockLevel = balance != nullptr ? balance->MaxLevel : std::numeric_limits<int>::max();
    // A bonus earned before opening counts as already shown. With an unlock level of 10, going
    // from 9 to 10 flashes, but opening at 10 does not.
    _isUnlockFXShowed = curLevel >= _unlockLevel;
    _UnlockFX->SetActive(false);

    const std::string& name = levelBonusData.PropertyName;
    // The amount is a fraction: 0.25 reads as 25%.
    const std::string percent = Strings::General(levelBonusData.Amount * 100.0f);
    TMP_LevelBonusLock->SetText(fmt::format("<#6C66B7>{0} +{1}%</color>", name, percent));
    TMP_LevelBonusComplete->SetText(fmt::format("{0} <#00FF08>+{1}%</color>", name, percent));
}

void UIWeaponLevelBonusForm::Refresh(int level) {
    const bool isEarned = level >= _unlockLevel;
    GO_Complete->SetActive(isEarned);
    GO_Lock->SetActive(!isEarned);
    TMP_LevelBonusComplete->GetNode().SetActive(isEarned);
    TMP_LevelBonusLock->GetNode().SetActive(!isEarned);
    TMP_Level->SetText(fmt::format("<#{0}>Lv{1}</color>", isEarned ? "FFFFFF" : "9A9A9A", _unlockLevel));
    if (isEarned && !std::exchange(_isUnlockFXShowed, true)) {
        _UnlockFX->SetActive(true);
    }
}

}  // namespace Zentoria::ForWeapon
