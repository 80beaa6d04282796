/*
 * Keeps the owned costumes and the worn one in the save data, and is the place where they change.
 * `Init` binds the save record and makes sure that a valid costume is worn. A purchase pays, adds
 * the costume, puts it on and then announces itself; each change to the record also requests a
 * save. The screens follow through the two events instead of being called from here.
 */
#include "gear/costumes/CostumeManager.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/save/SaveDataManager.h"
#include "data/save/records/SaveData_Costume.h"
#include "data/statics/CostumeData.h"

namespace Zentoria::Costume {

bool CostumeManager::Init() {
    if (_isInit) {
        return true;
    }
    // A failure leaves `_isInit` false, so a later call tries again.
    _saveData = SaveDataManager::GetData<SaveData_Costume>();
    if (!_saveData) {
        Log::Error("[CostumeManager - OnInit] ManagedData is null !");
        return false;
    }
    // A hunter in a costume that does not exist would have no body.
    if (OwnList().IsEmpty() || CostumeData::Get(EquipingCostumeID()) == nullptr) {
        AcquireCostume(FirstCostumeId);
        EquipCostume(FirstCostumeId);
    }
    _isInit = true;
    return true;
}

void CostumeManager::Release() {
    _saveData.reset();
    OnChangeCostume.Clear();
    _isInit = false;
}

int CostumeManager::EquipingCostumeID() {
    return Data().EquipID;
}

void CostumeManager::SetEquipingCostumeID(int costumeID) {
    Data().EquipID = costumeID;
}

const OrderedMap<int, std::shared_ptr<CostumeStatus>>& CostumeManager::OwnList() {
    return Data().OwnList;
}

// Checks that the costume exists but not that it is owned, which is up to the caller. Choosing the
// worn costume again raises no event and requests no save.
void CostumeManager::EquipCostume(int costumeID) {
    if (costumeID == EquipingCostumeID()) {
        return;
    }
    if (DataBase::Get<CostumeData>(costumeID) == nullptr) {
        Log::Error("[CostumeManager.EquipCostume] 코스츔 데이터를 찾을 수 없습니다 : {0}", costumeID);
        return;
    }
    // The id is stored before the event, because the forms read it back while they handle the
    // change.
    SetEquipingCostumeID(costumeID);
    OnChangeCostume(costumeID);
    ReserveSave();
}

bool CostumeManager::PurchaseCostume(int costumeID) {
    if (IsCostumePurchased(costumeID)) {
        Log::Error("[CostumeManager.PurchaseCostume] Costume을 이미 구매했는데 또 구매하려 합니다. : costumeID={0}",
                   costumeID);
        return false;
    }
    const auto* costume = DataBase::Get<CostumeData>(costumeID);
    if (costume == nullptr) {
        Log::Error("[CostumeManager.PurchaseCostume] CostumeData 를 찾을 수 없습니다 : costumeID={0}", costumeID);
        return false;
    }
    // The payment comes after all the checks and before the costume is handed over, so a refused
    // payment changes nothing in the wardrobe.
    if (!UserCurrencyManager::CheckStackableItemEnough(costume->Cost_Type_Enum, costume->Cost_Amount) ||
        !UserCurrencyManager::TryPayStackableItem(costume->Cost_Type_Enum, costume->Cost_Amount)) {
        return false;
    }
    // The costume is added before it is put on, so that it is already in the list when
    // `OnChangeCostume` fires. `OnPurchaseCostume` comes last, when both changes are done.
    AcquireCostume(costumeID);
    EquipCostume(costumeID);
    OnPurchaseCostume(costumeID);
    return true;
}

// An id that is already owned keeps its present status, and no save is requested.
void CostumeManager::AcquireCostume(int costumeID) {
    if (DataBase::Get<CostumeData>(costumeID) == nullptr) {
        Log::Error("데이터에 없는 코스츔을 사려고 합니다! : CostumeID={0}", costumeID);
    } else if (Data().OwnList.TryAdd(costumeID, std::make_shared<CostumeStatus>(CostumeStatus{costumeID}))) {
        ReserveSave();
    }
}

void CostumeManager::ReserveSave() {
    if (_saveData) {
        _saveData->ReserveSave();
    }
}

void CostumeManager::ReserveLoosySave() {
    if (_saveData) {
        _saveData->ReserveLoosySave();
    }
}

SaveData_Costume& CostumeManager::Data() {
    // Serves while no save record is bound, so the getters also work before `Init` and after
    // `Release`. Being static, it keeps whatever is written to it, but `ReserveSave` does nothing
    // then.
    static SaveData_Costume newGame;
    return _saveData ? *_saveData : newGame;
}

}  // namespace Zentoria::Costume
