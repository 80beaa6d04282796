/*
 * Lets the player pick owned weapons, one by one or by rarity, and sells the picked ones. `Show`
 * grows a pool of forms, sorts the weapons into `_sortWeaponStatuses` and binds form i to status
 * i, so the two lists must stay in step. The selection lives in the forms themselves, and a change
 * to it has to end in `RefreshCost`, which rebuilds the payout and swaps the buttons.
 * `_onboardingType` holds the current step of the lesson and outlives a `Hide`.
 */
#include "gear/inventory/WeaponRecycleView.h"

#include "data/statics/BalancingData_Rarity.h"
#include "engine/ui/Button.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/inventory/Lessons.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/InfoToastView.h"
#include "runtime/GlobalEventManager.h"

namespace Zentoria::ForWeapon {

void WeaponRecycleView::Init() {
    GetNode().SetActive(false);
    for (WeaponRaritySelectForm* toggle : _raritySelectForms) {
        toggle->Init();
        toggle->AddClickEvent({this, &WeaponRecycleView::OnClickRaritySelectForm});
    }
    _costForms.Init(_costScrollView->Content()->GetNode(), CostFormList::Materials());
}

void WeaponRecycleView::Release() {
    std::ranges::for_each(_weaponForms, &WeaponRecycleForm::RemoveClickEvents);
    std::ranges::for_each(_raritySelectForms, &WeaponRaritySelectForm::RemoveClickEvents);
}

void WeaponRecycleView::Show(Callback<> onClose, ViewArgs datas) {
    GetNode().SetActive(true);
    _onClose = std::move(onClose);
    for (WeaponRaritySelectForm* toggle : _raritySelectForms) {
        toggle->ChangeSelect(false);
    }
    // These four depend on their order: the pool must be large enough, the sorting decides which
    // weapon a form gets, and the cost is read from the bound forms.
    GenerateWeaponForms();
    SortWeaponForms();
    RefreshWeaponForms();
    RefreshCost();
    _weaponSrollView->SetVerticalNormalizedPosition(1.0f);

    if (const int* uniqueId = datas.Get<int>(0); uniqueId != nullptr && datas.Count() == 1) {
        const auto weapon = std::ranges::find(_sortWeaponStatuses, *uniqueId, &WeaponStatus::UniqueId);
        if (weapon != _sortWeaponStatuses.end()) {
            // Sorted list and forms share their index, so a weapon found third belongs to
            // `_weaponForms[2]`. Going through the tap handler applies the same limits and cost
            // update as a real tap.
            OnClickForm(*_weaponForms[weapon - _sortWeaponStatuses.begin()]);
        }
    }
    StartRoutine(ShowOnboarding());
}

void WeaponRecycleView::Hide() {
    GetNode().SetActive(false);
    // The member is emptied before the call, so a callback that opens this view again can store a
    // new one without having it wiped.
    std::exchange(_onClose, {})();
}

void WeaponRecycleView::OnClickForm(WeaponRecycleForm& form) {
    // Once the arrow points at the recycle button the selection is frozen, so the weapon picked
    // for the lesson can't be dropped again.
    if (_onboardingType == OnBoardingType::RECYCLE || !form.TryClickButton(SelectFormCount())) {
        return;
    }
    for (WeaponRaritySelectForm* toggle : _raritySelectForms) {
        // A toggle stands for its whole rarity, so deselecting one weapon turns it off, while the
        // other weapons of that rarity stay selected.
        if (!form.IsSelect() && toggle->Rarity() == form.Status()->Rarity()) {
            toggle->ChangeSelect(false);
        }
    }
    RefreshCost();
    if (_onboardingType == OnBoardingType::SELECT && &form == _weaponForms.front() && form.IsSelect()) {
        ShowOnboardingArrow(OnBoardingType::RECYCLE);
    }
}

void WeaponRecycleView::OnClickRaritySelectForm(WeaponRaritySelectForm& groupForm) {
    if (Lessons::Recycling()) {
        return;
    }
    groupForm.ChangeSelect(!groupForm.IsSelect());
    for (WeaponRecycleForm* form : _weaponForms) {
        if (form->Visible() && form->Status()->Rarity() == groupForm.Rarity()) {
            form->ChangeSelect(groupForm.IsSelect());
        }
    }
    // Keeps the player from selling everything: with 3 weapons owned and 3 selected, the first
    // form is dropped and 2 remain. `count > 0` keeps `front()` away from an empty list.
    if (const int count = SelectFormCount(); count > 0 && count == WeaponManager::OwnList().Count()) {
        _weaponForms.front()->ChangeSelect(false);
    }
    RefreshCost();
}

int WeaponRecycleView::SelectFormCount() const {
    return static_cast<int>(std::ranges::count_if(_weaponForms, &WeaponRecycleForm::IsSelect));
}

void WeaponRecycleView::SellWeapons() {
    std::vector<int> uniqueIds;
    for (const WeaponRecycleForm* form : _weaponForms) {
        if (form->IsSelect()) {
            uniqueIds.push_back(form->Status()->UniqueId());
        }
    }
    WeaponManager::SellRecycleWeapons(uniqueIds);
}

void WeaponRecycleView::OnButtonEvent(Button& button) {
    if (&button == BTN_Recycle_Off) {
        InfoToastView::Pop("Select Weapons!", GO_RecycleToastPos->Position());
    } else if (&button == BTN_Recycle_On) {
        // Resets the step before closing. Left at RECYCLE, it would make `OnClickForm` ignore the
        // weapon that the next `Show` wants to preselect.
        ShowOnboardingArrow(OnBoardingType::NONE);
        GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_Recycle);
        SellWeapons();
        Hide();
    } else if ((&button == BTN_Close || &button == BTN_BgBlack) && !IsHeldByLesson()) {
        Hide();
    }
}

void WeaponRecycleView::GenerateWeaponForms() {
    Node& list = _weaponSrollView->Content()->GetNode();
    // Creates only the shortfall: 10 forms and 12 weapons add 2, 10 forms and 7 weapons add none.
    // The click handler is attached once, at creation, so reopening the view doesn't double it.
    for (auto count = std::ssize(_weaponForms); count < WeaponManager::OwnList().Count(); ++count) {
        _weaponForms.emplace_back(ObjectUtil::LoadAndInstantiate<WeaponRecycleForm>(WeaponRecycleForm::PATH, &list));
        _weaponForms.back()->AddClickEvent({this, &WeaponRecycleView::OnClickForm});
    }
}

// What can be recycled comes first, and of that the weakest.
void WeaponRecycleView::SortWeaponForms() {
    _sortWeaponStatuses.clear();
    for (const auto& [uniqueId, weapon] : WeaponManager::OwnList()) {
        _sortWeaponStatuses.push_back(weapon);
    }
    // `false` sorts before `true`, so an equipped weapon follows every unequipped one, however low
    // its DPS. DPS counts only among weapons equal in the first three keys, and full ties keep the
    // order of the owned list.
    std::ranges::stable_sort(_sortWeaponStatuses, {}, [](const WeaponStatusPtr& weapon) {
        return std::tuple(WeaponManager::IsEquipped(weapon->UniqueId()), weapon->IsLock(), weapon->Level() != 1,
                          weapon->DPS(), weapon->Rarity(), weapon->WeaponId());
    });
}

void WeaponRecycleView::RefreshWeaponForms() {
    for (std::size_t i = 0; i < _weaponForms.size(); ++i) {
        if (i < _sortWeaponStatuses.size()) {
            const WeaponStatusPtr& weapon = _sortWeaponStatuses[i];
            _weaponForms[i]->SetForm(weapon, WeaponManager::IsEquipped(weapon->UniqueId()));
        } else {
            // Forms left over from a time when more weapons were owned.
            _weaponForms[i]->ClearForm();
        }
    }
}

void WeaponRecycleView::CalculateSelectForms() {
    _sellTotalCosts.Clear();
    for (const WeaponRecycleForm* form : _weaponForms) {
        // Null for an unselected form and for a rarity without a row; either adds nothing to the
        // totals.
        if (const auto* worth = form->IsSelect() ? BalancingData_Rarity::Get(form->Status()->Rarity()) : nullptr) {
            _sellTotalCosts[worth->SellType1_Enum] += worth->SellAmount1;
            _sellTotalCosts[worth->SellScrollType_Enum] += worth->SellScrollAmount;
        }
    }
}

void WeaponRecycleView::RefreshCost() {
    CalculateSelectForms();
    const bool paysOut = _costForms.Show(_sellTotalCosts, true);
    GO_CostGroup->SetActive(paysOut);
    BTN_Recycle_On->GetNode().SetActive(paysOut);
    TMP_Empty->GetNode().SetActive(!paysOut);
    BTN_Recycle_Off->GetNode().SetActive(!paysOut);
}

bool WeaponRecycleView::IsHeldByLesson() const {
    // The count is taken once, when the lambda is made, rather than again for each form.
    const auto canBeSold = [count = SelectFormCount()](const WeaponRecycleForm* form) {
        return form->AcceptsClick(count);
    };
    return Lessons::Recycling() && std::ranges::any_of(_weaponForms, canBeSold);
}

Routine WeaponRecycleView::ShowOnboarding() {
    co_await NextFrame();
    ShowOnboardingArrow(IsHeldByLesson() ? OnBoardingType::SELECT : OnBoardingType::NONE);
}

void WeaponRecycleView::ShowOnboardingArrow(OnBoardingType type) {
    _onboardingType = type;
    switch (type) {
        // `front()` has a form here: this step is set only after `IsHeldByLesson` has found one
        // that accepts a click.
        case OnBoardingType::SELECT: Lessons::PointAt(_weaponForms.front()->GetNode().Position()); break;
        case OnBoardingType::RECYCLE: Lessons::PointAt(BTN_Recycle_On->GetNode().Position()); break;
        case OnBoardingType::NONE: Lessons::HideArrow(); break;
    }
}

}  // namespace Zentoria::ForWeapon
