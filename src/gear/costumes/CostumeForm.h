#pragma once

#include "engine/ui/Button.h"
#include "runtime/widgets/UIFragments.h"

namespace Quillfen::Statics {
struct CostumeData;
}

namespace Zentoria::Costume {

/// One costume on the costume screen: a tap buys it or puts it on.
class CostumeForm : public UIFragment {
public:
    void SetForm(const CostumeData& data);
    void RefreshUI();

    /// Null, and an id of -1, until it is filled.
    const CostumeData* Data() const { return _data; }
    int CostumeID() const;

    void SetIsEquipped(bool equipped);
    bool IsPurchased() const { return !BTN_Purchase->GetNode().IsActiveSelf(); }
    void SetIsPurchased(bool purchased);

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<UIFrag_RarityFrame> _rarityFrame;
    Ref<UIFrag_ItemIcon> _itemIcon;
    Ref<UIFrag_EquipIcon> _equipIcon;
    Ref<Button> BTN_Select;
    Ref<Button> BTN_Purchase;
    Ref<Image> IMG_Outline;
    Ref<Image> IMG_BeforePurchaseBlack;
    Ref<Image> IMG_CostIcon;
    Ref<RectTransform> RTF_Effect;
    Ref<Text> TMP_Name;
    Ref<Text> TMP_Effect;
    Ref<Text> TMP_CostAmount;

private:
    const CostumeData* _data = nullptr;
};

}  // namespace Zentoria::Costume
