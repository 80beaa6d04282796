/*
 * Keeps a pool of weapon forms in step with the weapons the player owns. `RefreshUI` works in a
 * fixed order: it grows the pool, sorts the weapons, binds each form to the weapon at the same
 * index and then updates the scroll amounts. Between `Show` and `Hide`, equipment changes and
 * deletions trigger the same refresh. The recycle button swaps the weapon screen for the recycle
 * view and hands it the way back.
 */
#include "gear/inventory/WeaponInventoryView.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/StackableItemData.h"
#include "engine/ui/Button.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/inventory/Lessons.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/inventory/WeaponRecycleView.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

namespace {

// Runs as the close callback of the recycle view. The side menu goes away first and is shown again
// when the weapon screen closes.
void ReturnToWeaponScreen() {
    ViewManager::HideView<LobbySideMenuButtons>();
    ViewManager::ShowView<WeaponManagementView>([] { ViewManager::ShowView<LobbySideMenuButtons>(); });
}

}  // namespace

void WeaponInventoryView::Init() {
    std::vector<E_StackableItemType> scrolls;
    for (const StackableItemData* item : StackableItemData::GetAllData()) {
        // The scroll types come from the static data, so a new one marked `IsScroll` there needs
        // no change here.
        if (item->IsScroll) {
            scrolls.push_back(item->Type_Enum);
        }
    }
    _costForms.Init(*_costFormContainer, scrolls);
    HideEquipMode();
}

void WeaponInventoryView::Show() {
    RefreshUI();
    BTN_Recycle->GetNode().SetActive(Lessons::IsRecyclingOpen());
    // Unsubscribing first keeps a second `Show` without a `Hide` between from registering the
    // handlers twice.
    StopListening();
    WeaponManager::OnChangeEquipWeapon += {this, &WeaponInventoryView::RefreshUI};
    WeaponManager::OnDeleteWeapon += {this, &WeaponInventoryView::OnSellWeapon};
    _scrollView->SetVerticalNormalizedPosition(1.0f);
}

void WeaponInventoryView::Hide() {
    StopListening();
    HideEquipMode();
}

void WeaponInventoryView::RefreshUI() {
    GenerateWeaponForms();
    SortWeaponForms();
    RefreshWeaponForms();
    RefreshCostForms();
}

Vec3 WeaponInventoryView::GetFirstFormPosition() const {
    // The forms follow the sorted order, so the first visible one holds the unequipped weapon with
    // the highest DPS.
    const auto first = std::ranges::find_if(_weaponForms, &WeaponOwnForm::Visible);
    return first != _weaponForms.end() ? (*first)->GetNode().Position() : Math::Zero;
}

void WeaponInventoryView::OnButtonEvent(Button& button) {
    if (&button == BTN_Recycle && !Lessons::Equipping()) {
        ViewManager::HideView<WeaponManagementView>();
        ViewManager::ShowView<WeaponRecycleView>(&ReturnToWeaponScreen);
    }
}

void WeaponInventoryView::StopListening() {
    WeaponManager::OnChangeEquipWeapon -= {this, &WeaponInventoryView::RefreshUI};
    WeaponManager::OnDeleteWeapon -= {this, &WeaponInventoryView::OnSellWeapon};
}

void WeaponInventoryView::GenerateWeaponForms() {
    // With 5 forms and 7 weapons, two forms are added. With 4 weapons none is, and
    // `RefreshWeaponForms` hides the fifth.
    for (auto count = std::ssize(_weaponForms); count < WeaponManager::OwnList().Count(); ++count) {
        _weaponForms.emplace_back(
            ObjectUtil::LoadAndInstantiate<WeaponOwnForm>(WeaponOwnForm::PATH, _weaponFormContainer));
    }
}

void WeaponInventoryView::SortWeaponForms() {
    _sortWeaponStatuses.clear();
    for (const auto& [uniqueId, weapon] : WeaponManager::OwnList()) {
        _sortWeaponStatuses.push_back(weapon);
    }
    // All three keys sort downwards: rarity counts only between equal DPS, and the id only if
    // rarity is equal too. A weapon of DPS 50 thus precedes one of DPS 40 whatever their rarities.
    // Full ties keep the order of `OwnList`.
    std::ranges::stable_sort(_sortWeaponStatuses, std::greater(), [](const WeaponStatusPtr& weapon) {
        return std::tuple(weapon->DPS(), weapon->Rarity(), weapon->WeaponId());
    });
}

void WeaponInventoryView::RefreshWeaponForms() {
    for (std::size_t i = 0; i < _weaponForms.size(); ++i) {
        WeaponOwnForm& form = *_weaponForms[i];
        // The index test must come first, since surplus forms have no weapon to read. Equipped
        // weapons keep their place in the sorted list and only their form is hidden, so form and
        // weapon share one index.
        form.SetVisible(i < _sortWeaponStatuses.size() &&
                        !WeaponManager::IsEquipped(_sortWeaponStatuses[i]->UniqueId()));
        form.Visible() ? form.SetForm(*_sortWeaponStatuses[i], false) : form.ClearForm();
    }
    GO_Empty->SetActive(std::ranges::none_of(_weaponForms, &WeaponOwnForm::Visible));
}

void WeaponInventoryView::RefreshCostForms() {
    _costFormContainer->SetActive(_costForms.Show(UserCurrencyManager::GetAllStackableItemAmount(), false));
}

}  // namespace Zentoria::ForWeapon
