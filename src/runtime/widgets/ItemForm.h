#pragma once

#include <optional>

#include "data/currency/ItemFormFillInfo.h"
#include "runtime/widgets/UIFragments.h"

namespace Engine {
class Animator;
}

namespace Zentoria::ForWeapon {
class WeaponStatus;
}

namespace Zentoria::UI {

/// The card of one item: rarity frame, icon and count.
class ItemForm : public UIFragment {
public:
    /// None only forgets the item; the picture stays.
    void SetForm(std::optional<ItemFormFillInfo> fillInfo, bool isPlayAppearAnim = false);
    void SetForm(const WeaponStatus& weapon);

    void RefreshUI();
    void ClearForm();
    void ForceSetCount(int count) { _countView->SetCount(count); }
    void ForceHideCount() { _countView->HideFrame(); }
    Vec2 GetIconSize() const { return _itemIcon->GetIconSize(); }

    // Set by the template.
    Ref<Animator> _anim;  ///< Optional, with the state "Appear".
    Ref<UIFrag_RarityFrame> _rarityFrame;
    Ref<UIFrag_ItemIcon> _itemIcon;
    Ref<UIFrag_Count> _countView;

private:
    std::optional<ItemFormFillInfo> _itemInfo;
};

}  // namespace Zentoria::UI
