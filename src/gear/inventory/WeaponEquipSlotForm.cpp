/*
 * Draws one weapon slot and turns taps on it into buying, equipping or opening details. `Refresh`
 * fetches the slot's weapon and hands over to `RefreshUI`, which picks the empty or the equipped
 * look and then updates the lock. `Init` subscribes the form to weapon and currency events, so
 * that changes of level, slot count or balance redraw it, and `Release` takes the same handlers
 * off again. The stored candidate weapon decides whether a comparison is drawn and whether a tap
 * can equip.
 */
#include "gear/inventory/WeaponEquipSlotForm.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "gear/inventory/Lessons.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

void WeaponEquipSlotForm::Init() {
    // A slot whose index fails the check is left as it is and subscribes to nothing.
    if (CheckSlotIndex()) {
        InitLock();
        GO_Selected->SetActive(false);
        GO_Lock->SetActive(false);
        SetListening(true);
        UpdateVisibleLock(WeaponManager::UnlockedSlotCount());
    }
}

void WeaponEquipSlotForm::Release() {
    ShakeStop();
    SetListening(false);
}

void WeaponEquipSlotForm::Refresh() {
    SetWeapon(WeaponManager::GetWeaponStatusAtSlotIndex(_slotIndex).get());
    RefreshUI();
}

void WeaponEquipSlotForm::RefreshUI() {
    _isEmpty ? RefreshEmpty() : RefreshEquip();
    UpdateVisibleLock(WeaponManager::UnlockedSlotCount());
}

void WeaponEquipSlotForm::RefreshEmpty() {
    _weaponForm->ClearForm();
    GO_Lock->SetActive(false);
    GO_Upgradable->SetActive(false);
    ShowComparison(std::nullopt);
}

void WeaponEquipSlotForm::ShowEquipMode(WeaponStatusPtr weaponStatus) {
    // `IsLock` reads the lock frame and the purchase button as the last refresh left them, so a
    // slot that still has to be bought neither shakes nor is highlighted.
    if (!IsLock()) {
        ShakeStart();
    }
    GO_Selected->SetActive(!IsLock());
    // The candidate has to be stored before `Refresh`, which draws the comparison from it and
    // hides the upgrade mark because of it.
    _compareWeaponStatus = std::move(weaponStatus);
    Refresh();
}

void WeaponEquipSlotForm::HideEquipMode() {
    ShakeStop();
    GO_Selected->SetActive(false);
    _compareWeaponStatus.reset();
    Refresh();
}

bool WeaponEquipSlotForm::Visible_PurchaseButton() const {
    return BTN_Purchase->GetNode().IsActiveSelf();
}

void WeaponEquipSlotForm::SetVisible_PurchaseButton(bool visible) {
    // Price and level are worked out again only when the button goes from hidden to shown. While
    // it stays visible, the currency and level events keep them current.
    if (visible && !Visible_PurchaseButton()) {
        RefreshPurchaseInfo(UserCurrencyManager::Level());
    }
    BTN_Purchase->GetNode().SetActive(visible);
}

void WeaponEquipSlotForm::BuySlot() {
    const bool isTaught = Lessons::BuyingSlot();  // The purchase ends the lesson.
    if (TryBuySlot() && isTaught) {
        Lessons::HideArrow();
    }
}

void WeaponEquipSlotForm::ClickEquip() {
    auto* screen = ViewManager::GetView<WeaponManagementView>();
    // Equip mode is still on while the chosen weapon flies to its slot. Without the check for the
    // effect, a second tap could equip the same weapon again elsewhere.
    if (Lessons::BuyingSlot() || screen == nullptr || screen->IsPlayingEquipFx()) {
        return;
    }
    if (screen->IsEquipMode() && _compareWeaponStatus) {
        // In the lesson on sub weapons only slot 1 takes the candidate. A tap on slot 2 then does
        // nothing at all, since the branch that opens details is not reached from here.
        if (_slotIndex == WeaponManagementView::FirstSubSlot || !Lessons::During(E_TutoProgress::EquipSubWeapon)) {
            WeaponManager::EquipWeapon(_compareWeaponStatus->UniqueId(), _slotIndex);
            screen->PlayEquipWeaponFx(_slotIndex);
        }
    } else if (!_isEmpty && !Lessons::Equipping()) {
        WeaponManagementView::ShowDetailOf(_formInfo);
    }
}

void WeaponEquipSlotForm::OnButtonEvent(Button& button) {
    if (Lessons::Recycling()) {
        return;
    }
    if (&button == BTN_Equip) {
        ClickEquip();
    } else if (&button == BTN_Purchase && !Lessons::Equipping()) {
        BuySlot();
    }
}

void WeaponEquipSlotForm::InitLock() {
    if (WeaponManager::IsMainSlot(_slotIndex)) {
        return;
    }
    const auto [type, amount] = SubWeaponUnlockCostData::GetSubWeaponSlot_PurchaseCost(_slotIndex);
    // An unknown cost type leaves `_cost` empty, and `RefreshPurchaseInfo` and `UpdateCostText`
    // then return without touching the button.
    if (const auto costType = static_cast<E_StackableItemType>(type); costType != E_StackableItemType::Unknown) {
        _cost = {costType, amount};
        IMG_PurchaseIcon->SetSprite(StackableItemHelper::GetItemIcon(costType));
        TMP_PurchasePrice->SetText(fmt::format("{0}", amount));
        RefreshPurchaseInfo(UserCurrencyManager::Level());
    }
}

void WeaponEquipSlotForm::SetListening(bool listening) {
    // One list of events serves for both adding and removing, so whatever is subscribed in `Init`
    // is also taken off in `Release`. `Args` is deduced from the event and the handler together,
    // so a handler whose parameters differ from the event's does not compile.
    const auto listen = [this, listening]<class... Args>(Event<Args...>& event,
                                                         void (WeaponEquipSlotForm::*handler)(Args...)) {
        listening ? event += {this, handler} : event -= {this, handler};
    };
    listen(WeaponManager::OnChangeEquipWeaponLevel, &WeaponEquipSlotForm::Refresh);
    listen(WeaponManager::OnChangeMaxSlotCount, &WeaponEquipSlotForm::UpdateVisibleLock);
    listen(UserCurrencyManager::OnChangeCurrency, &WeaponEquipSlotForm::UpdateCostText);
    listen(UserCurrencyManager::OnChangeLevel, &WeaponEquipSlotForm::RefreshPurchaseInfo);
}

void WeaponEquipSlotForm::RefreshEquip() {
    _weaponForm->SetForm(_formInfo);
    GO_Lock->SetActive(_formInfo.IsLock());
    const bool isUpgradable = !_compareWeaponStatus && Lessons::IsLevellingOpen() &&
                              WeaponManager::CheckEnableUpgradeWeapon(_formInfo.Rarity(), _formInfo.Level());
    GO_Upgradable->SetActive(isUpgradable);
    if (isUpgradable) {
        _upgradeAnim->Rebind();
    }
    ShowComparison(_compareWeaponStatus ? std::optional(_compareWeaponStatus->DPS()) : std::nullopt);
}

void WeaponEquipSlotForm::UpdateVisibleLock(int unlockedSlotCount) {
    const bool isLocked = !IsUnLock() && !WeaponManager::IsMainSlot(_slotIndex);
    GO_LockGroup->SetActive(true);
    // The locked slot whose index equals the count is the next to buy and goes without the frame.
    // With a count of 2, locked slot 2 shows just the purchase button, while locked slot 3 shows
    // the button and the frame. `IsLock` is true for both.
    GO_LockFrame->SetActive(isLocked && _slotIndex != unlockedSlotCount);
    SetVisible_PurchaseButton(isLocked);
}

void WeaponEquipSlotForm::RefreshPurchaseInfo(int level) {
    if (!_cost || IsUnLock()) {
        return;
    }
    const int requiredLevel = SubWeaponUnlockCostData::Get(_slotIndex)->RequireLevel;
    // Below the required level, the level text replaces the price and its icon. If level 10 is
    // required, a player of level 9 sees "Lv10" and one of level 10 sees the price.
    const bool isGated = level < requiredLevel;
    TMP_PurchasePrice->GetNode().SetActive(!isGated);
    IMG_PurchaseIcon->GetNode().SetActive(!isGated);
    TMP_PurchaseLevel->GetNode().SetActive(isGated);
    TMP_PurchaseLevel->SetColor(SO_ConfigData::Instance().Color_RedError);
    TMP_PurchaseLevel->SetText(fmt::format("Lv{0}", requiredLevel));
    IMG_PurchaseLockIcon->SetSprite(isGated ? _lockIcon : _unlockIcon);
    UpdateCostText();
}

void WeaponEquipSlotForm::UpdateCostText() {
    if (_cost) {
        const bool affordable = UserCurrencyManager::CheckStackableItemEnough(_cost->CostType, _cost->Amount);
        TMP_PurchasePrice->SetColor(SO_ConfigData::Instance().PriceColor(affordable));
    }
}

}  // namespace Zentoria::ForWeapon
