#pragma once

#include "economy/chests/ChestManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::ForWeapon {
class WeaponForm;
}

namespace Zentoria::Chest {

/// An opened chest, and then its rewards, one for each tap; after the last it hands over to the list of them all.
/// `Show` takes the chest's id and a `RewardList`.
class ChestRewardView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<RectTransform> _rectMain;
    Ref<Button> BTN_BgBlack;
    Ref<Node> GO_Frame_ChestReady;
    Ref<Image> IMG_Icon_Chest;

    Ref<Node> GO_Frame_Item;
    Ref<Image> IMG_Icon_Item;
    Ref<Image> IMG_CostIcon_Item;
    Ref<Text> TMP_Title_Item;
    Ref<Text> TMP_CostAmount_Item;

    Ref<Node> GO_Frame_Weapon;
    Ref<WeaponForm> _weaponForm;
    Ref<Text> TMP_Title_Weapon;
    Ref<Text> TMP_Grade_Weapon;
    Ref<Text> TMP_CostAmount_Weapon;

private:
    void HideFrames();
    void ShowItem(const ItemFormFillInfo& reward);
    void ShowWeapon(const ItemFormFillInfo& reward);

    int _curChestId = -1;
    RewardList _remainFillInfoList;
    int _curRewardIndex = -1;  ///< -1 while the chest is shown.
    E_ItemType _curItemType = E_ItemType::NONE;
    Event<> OnClose;
};

}  // namespace Zentoria::Chest
