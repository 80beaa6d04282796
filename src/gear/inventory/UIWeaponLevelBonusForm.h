#pragma once

#include "runtime/widgets/UIFragments.h"

namespace Quillfen::Statics {
struct WeaponLevelUpBonusGroup;
}

namespace Zentoria::ForWeapon {

/// A bonus that a weapon earns at a certain level.
class UIWeaponLevelBonusForm : public UIBase {
public:
    static constexpr std::string_view PATH = "Weapon/Views/UIWeaponLevelBonusForm";

    void SetData(const WeaponLevelUpBonusGroup& levelBonusData, int curLevel);
    /// Flashes when the bonus has been earned since `SetData`.
    void Refresh(int level);

    // Set by the template.
    Ref<Node> GO_Lock;
    Ref<Node> GO_Complete;
    Ref<Text> TMP_Level;
    Ref<Text> TMP_LevelBonusLock;
    Ref<Text> TMP_LevelBonusComplete;
    Ref<Node> _UnlockFX;  ///< Plays when it is activated.

private:
    int _unlockLevel = 0;
    bool _isUnlockFXShowed = false;
};

}  // namespace Zentoria::ForWeapon
