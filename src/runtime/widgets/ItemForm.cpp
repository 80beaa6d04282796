/*
 * Keeps the item's data and draws frame, count and icon from it, so a refresh needs no arguments.
 */
#include "runtime/widgets/ItemForm.h"

#include "engine/animation/Animator.h"
#include "gear/weapons/WeaponStatus.h"

namespace Zentoria::UI {

namespace {

constexpr AnimationId ANIM_HASH_APPEAR = "Appear";

}  // namespace

void ItemForm::SetForm(std::optional<ItemFormFillInfo> fillInfo, bool isPlayAppearAnim) {
    _itemInfo = fillInfo;
    RefreshUI();
    // The animation plays only for a real item, and only if the template has an animator.
    if (_itemInfo && isPlayAppearAnim && _anim) {
        _anim->Play(ANIM_HASH_APPEAR);
    }
}

void ItemForm::SetForm(const WeaponStatus& weapon) {
    ItemFormFillInfo info;
    info.SetType(E_ItemType::Weapon);
    info.SetRarity(weapon.Rarity());
    info.SetUniqueId(weapon.UniqueId());
    info.SetItemId(weapon.WeaponId());
    info.SetAmount(1);
    // Goes to the overload taking an optional, without the appear animation.
    SetForm(info);
}

void ItemForm::RefreshUI() {
    if (_itemInfo) {
        _rarityFrame->SetFrame(_itemInfo->Rarity());
        _countView->SetCount(_itemInfo->Amount());
        _itemIcon->SetIcon(_itemInfo->Type(), _itemInfo->ItemId());
    }
}

void ItemForm::ClearForm() {
    // The stored item is kept, so a later RefreshUI fills the parts from it again.
    _rarityFrame->HideFrame();
    _itemIcon->HideFrame();
    _countView->HideFrame();
}

}  // namespace Zentoria::UI
