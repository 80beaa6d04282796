/*
 * Fills a list of costume forms and keeps it in step with `CostumeManager` while the view is open.
 * `Init` prepares the forms and leaves the view hidden; `Show` refreshes them and subscribes to
 * the manager's events, and `Hide` unsubscribes. Taps on a form reach the manager directly, and
 * their effects come back here through those events.
 */
#include "gear/costumes/CostumeManagementView.h"

#include "data/statics/CostumeData.h"
#include "data/statics/SoundData.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/costumes/CostumeManager.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/player/PreviewPlayer.h"

namespace Zentoria::Costume {

void CostumeManagementView::Init() {
    const std::vector<const CostumeData*> costumes = CostumeData::GetAllData();
    while (_costumeFormUIList.size() < std::min<std::size_t>(CostumeManager::OwnList().Count(), costumes.size())) {
        auto* form = ObjectUtil::LoadAndInstantiate<CostumeForm>("Weapon/Views/WeaponOwnForm", _costumeFormUIContainer);
        if (form == nullptr) {
            // The list did not grow, so going on would loop forever.
            break;
        }
        _costumeFormUIList.emplace_back(form);
    }
    for (std::size_t i = 0; i < _costumeFormUIList.size(); ++i) {
        // Forms beyond the end of the table stay in the list but are hidden and not filled.
        _costumeFormUIList[i]->SetVisible(i < costumes.size());
        if (i < costumes.size()) {
            _costumeFormUIList[i]->SetForm(*costumes[i]);
        }
    }
    GetNode().SetActive(false);
}

void CostumeManagementView::Show(Callback<> onClose, ViewArgs /*datas*/) {
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();  // The weapon screen opens it too, and is made later.
    PreviewPlayer::Instance()->ShowPreview();
    OnClose += std::move(onClose);
    _selectedCostumeForm = FormOf(CostumeManager::EquipingCostumeID());
    RefreshForms();

    // Dropping earlier subscriptions first keeps a second `Show` without a `Hide` between from
    // subscribing twice.
    StopListening();
    CostumeManager::OnChangeCostume += {this, &CostumeManagementView::OnChangeCostume};
    CostumeManager::OnPurchaseCostume += {this, &CostumeManagementView::OnPurchseCostume};
    SoundManager::PlaySfx(SoundData::UI_Costume);
}

void CostumeManagementView::Hide() {
    GetNode().SetActive(false);
    PreviewPlayer::Instance()->HidePreview();
    // The event is emptied before its callbacks run, so each one serves a single closing, and one
    // added during the call is kept for the next.
    std::exchange(OnClose, {})();
    StopListening();
    SoundManager::PlaySfx(SoundData::UI_Close);
}

void CostumeManagementView::OnChangeCostume(int costumeID) {
    // Changing from costume 1 to 3 refreshes form 1, which loses its outline, and then form 3,
    // which gains it and stays selected. The manager has stored the new id by then. If the new
    // costume has no form, the old form remains selected.
    for (CostumeForm* form : {_selectedCostumeForm.Get(), FormOf(costumeID)}) {
        if (form != nullptr) {
            form->RefreshUI();
            _selectedCostumeForm = form;
        }
    }
}

// Paying lowers a balance, which can change the price color of every other form, so all are
// refreshed.
void CostumeManagementView::OnPurchseCostume(int /*costumeID*/) {
    RefreshForms();
}

CostumeForm* CostumeManagementView::FormOf(int costumeID) const {
    const auto found = std::ranges::find(_costumeFormUIList, costumeID, &CostumeForm::CostumeID);
    return found != _costumeFormUIList.end() ? found->Get() : nullptr;
}

void CostumeManagementView::RefreshForms() {
    for (CostumeForm* form : _costumeFormUIList) {
        form->RefreshUI();
    }
}

void CostumeManagementView::StopListening() {
    CostumeManager::OnChangeCostume -= {this, &CostumeManagementView::OnChangeCostume};
    CostumeManager::OnPurchaseCostume -= {this, &CostumeManagementView::OnPurchseCostume};
}

}  // namespace Zentoria::Costume
