#pragma once

#include "data/currency/WeaponFormInfo.h"
#include "runtime/widgets/UIFragments.h"

namespace Quillfen::Statics {
struct WeaponData;
}

namespace Zentoria::ForWeapon {

/// The card of one weapon: rarity frame, icon and level.
class WeaponForm : public UIFragment {
public:
    /// From a `WeaponFormInfo`, a `WeaponStatus` or an `ItemFormFillInfo`. An unknown weapon leaves the picture as it
    /// is.
    template <class Source>
    void SetForm(const Source& weapon) {
        _formInfo.SetData(weapon);
        RefreshUI();
    }
    void RefreshUI();
    /// Hides the picture, but remembers the weapon.
    void ClearForm();

    // These two change only the label.
    void ForceSetLevel(int level) { _levelView->SetLevel(level); }
    void ForceHideLevel() { _levelView->HideFrame(); }

    /// Null until it shows a weapon.
    const WeaponData* Data() const;
    bool IsLock() const { return _formInfo.IsLock(); }
    bool IsNew() const { return _formInfo.IsNew(); }
    Vec2 GetIconSize() const { return _itemIcon->GetIconSize(); }

    // Set by the template.
    Ref<UIFrag_RarityFrame> _rarityFrame;
    Ref<UIFrag_ItemIcon> _itemIcon;
    Ref<UIFrag_Level> _levelView;

private:
    WeaponFormInfo _formInfo;
};

}  // namespace Zentoria::ForWeapon
