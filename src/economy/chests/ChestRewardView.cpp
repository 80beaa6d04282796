/*
 * Steps through a chest's rewards by tap. Show stores the list and presents the chest,
 * OnButtonEvent advances _curRewardIndex and fills the frame for that reward's type, and Hide
 * passes the list on to ChestRewardListView. Despite its name, _remainFillInfoList does not shrink
 * as rewards are shown; Hide empties it in one go. HideFrames runs before a frame is turned on, so
 * at most one is visible.
 */
#include "economy/chests/ChestRewardView.h"

#include "data/statics/SoundData.h"
#include "data/statics/StackableItemData.h"
#include "data/statics/WeaponData.h"
#include "economy/chests/ChestRewardListView.h"
#include "economy/chests/ChestTexts.h"
#include "economy/stackables/StackableItemHelper.h"
#include "gear/forms/WeaponForm.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::Chest {

void ChestRewardView::Init() {
    _rectMain->SetOffsets({}, {});
    GetNode().SetActive(false);
}

// Bad arguments leave one error line and the view as it was: nothing opens, and onClose is not
// kept.
void ChestRewardView::Show(Callback<> onClose, ViewArgs datas) {
    const int* chestId = datas.Get<int>(0);
    const auto* rewards = datas.Get<RewardList>(1);
    if (datas.Count() != 2) {
        Log::Error("[ChestRewardView]RefreshData 파라미터 개수 에러");
    } else if (chestId == nullptr) {
        Log::Error("[ChestRewardView]RefreshData 파라미터1(IChestShop) 에러");
    } else if (rewards == nullptr) {
        Log::Error("[ChestRewardView]RefreshData 파라미터2(List<ItemFormFillInfo>) 타입 에러");
    } else {
        _curRewardIndex = -1;
        _curChestId = *chestId;
        _remainFillInfoList = *rewards;
        OnClose += std::move(onClose);
        HideFrames();
        GetNode().SetActive(true);
        IMG_Icon_Chest->SetSprite(ChestIcon(_curChestId));
        GO_Frame_ChestReady->SetActive(true);
        SoundManager::PlaySfx(SoundData::UI_Purchase);
    }
}

// Called before the last reward was shown, it still passes on the full list. The exchange empties
// the member, so a second Hide opens no second list, and a chest without rewards opens none at
// all.
void ChestRewardView::Hide() {
    if (!_remainFillInfoList.empty()) {
        ViewManager::ShowView<ChestRewardListView>({}, std::exchange(_remainFillInfoList, {}));
    }
    GetNode().SetActive(false);
    std::exchange(OnClose, {})();
}

void ChestRewardView::OnButtonEvent(Button& /*button*/) {
    // The index starts at -1. With two rewards the first tap shows 0, the second shows 1, and the
    // third makes it 2 and closes the view. An empty list closes at the first tap.
    if (++_curRewardIndex >= std::ssize(_remainFillInfoList)) {
        Hide();
        return;
    }
    const ItemFormFillInfo& reward = _remainFillInfoList[_curRewardIndex];
    _curItemType = reward.Type();
    HideFrames();
    if (_curItemType == E_ItemType::StackableItem) {
        ShowItem(reward);
    } else if (_curItemType == E_ItemType::Weapon || _curItemType == E_ItemType::Weapon_Rarity) {
        ShowWeapon(reward);
    }
}

void ChestRewardView::HideFrames() {
    for (Node* frame : {GO_Frame_ChestReady, GO_Frame_Item, GO_Frame_Weapon}) {
        frame->SetActive(false);
    }
}

// The reward's item id is the E_StackableItemType value. A type without a table row gets an empty
// title, while its icon and amount are set all the same.
void ChestRewardView::ShowItem(const ItemFormFillInfo& reward) {
    const auto type = static_cast<E_StackableItemType>(reward.ItemId());
    const StackableItemData* item = StackableItemData::Get(type);
    GO_Frame_Item->SetActive(true);
    TMP_Title_Item->SetText(item != nullptr ? item->Name : "");
    IMG_Icon_Item->SetSprite(StackableItemHelper::GetItemIcon(type));
    IMG_CostIcon_Item->SetSprite(IMG_Icon_Item->GetSprite());
    TMP_CostAmount_Item->SetText(fmt::format("x{0}", reward.Amount()));
    SoundManager::PlaySfx(SoundData::UI_GachaGet_Good);
}

// The grade comes from the reward and not from the weapon's row, so it is shown even when the row
// is missing and the title is empty.
void ChestRewardView::ShowWeapon(const ItemFormFillInfo& reward) {
    const WeaponData* weapon = WeaponData::Get(reward.ItemId());
    GO_Frame_Weapon->SetActive(true);
    TMP_Title_Weapon->SetText(weapon != nullptr ? weapon->Name : "");
    TMP_Grade_Weapon->SetText(Enum::Name(reward.Rarity()));
    TMP_Grade_Weapon->SetColor(SO_ConfigData::Instance().GetColorByRarity(reward.Rarity()));
    TMP_CostAmount_Weapon->SetText(fmt::format("x{0}", reward.Amount()));
    _weaponForm->SetForm(reward);
    SoundManager::PlaySfx(SoundData::UI_GachaGet_Good);
}

}  // namespace Zentoria::Chest
