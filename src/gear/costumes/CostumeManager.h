#pragma once

#include <memory>

#include "Zentoria.h"
#include "gear/costumes/CostumeStatus.h"

namespace Zentoria::SaveData {
class SaveData_Costume;
}

namespace Zentoria::Costume {

/// Owns the hunter's costumes and knows which one he wears. Before `Init` he wears the first.
class CostumeManager {
public:
    static constexpr int FirstCostumeId = 1;

    // With the costume's id.
    static inline Event<int> OnChangeCostume;
    static inline Event<int> OnPurchaseCostume;

    static bool Init();
    static void Release();
    static bool IsInit() { return _isInit; }

    static int EquipingCostumeID();
    /// Only stores it.
    static void SetEquipingCostumeID(int costumeID);
    static std::shared_ptr<CostumeStatus> GetEquippingCostumeStatus() { return OwnList().ValueOr(EquipingCostumeID()); }
    static const OrderedMap<int, std::shared_ptr<CostumeStatus>>& OwnList();
    static bool IsCostumePurchased(int costumeID) { return OwnList().Contains(costumeID); }

    /// Whether he owns it or not.
    static void EquipCostume(int costumeID);
    /// Pays for it and puts it on.
    static bool PurchaseCostume(int costumeID);
    static void AcquireCostume(int costumeID);

    static void ReserveSave();
    static void ReserveLoosySave();

private:
    static SaveData_Costume& Data();

    static inline bool _isInit = false;
    static inline std::shared_ptr<SaveData_Costume> _saveData;
};

}  // namespace Zentoria::Costume
