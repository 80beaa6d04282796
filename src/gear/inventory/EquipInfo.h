/*
 * Passes calls on to all equip slots through `ForEach`, so that they change together; two methods
 * reach a single slot by its index.
 */
#pragma once

#include <vector>

#include "gear/inventory/WeaponEquipSlotForm.h"

namespace Zentoria::UI {

/// The slots of the weapon screen, as one.
class EquipInfo : public BehaviourBase {
public:
    void Init() {
        ForEach(&WeaponEquipSlotForm::Init);
        HideEquipMode();
    }
    void Release() { ForEach(&WeaponEquipSlotForm::Release); }
    void RefreshUI() { ForEach(&WeaponEquipSlotForm::Refresh); }

    void ShowEquipMode(const std::shared_ptr<WeaponStatus>& weaponStatus) {
        ForEach(&WeaponEquipSlotForm::ShowEquipMode, weaponStatus);
    }
    void HideEquipMode() { ForEach(&WeaponEquipSlotForm::HideEquipMode); }
    void ShakeStop() { ForEach(&WeaponEquipSlotForm::ShakeStop); }

    // `at` throws for an index outside the list, here and in the method below.
    void ShowEmptySlot(int slotIndex) { _weaponForms.at(slotIndex)->RefreshEmpty(); }
    Vec3 GetWeaponFormPosition(int slotIndex) const { return _weaponForms.at(slotIndex)->GetNode().Position(); }

    // Set by the template.
    std::vector<Ref<WeaponEquipSlotForm>> _weaponForms;  ///< By slot.

private:
    // Takes a pointer to a member function. The arguments go on as const references, so the first
    // slot cannot move a value away from the next ones.
    void ForEach(auto method, const auto&... args) {
        for (WeaponEquipSlotForm* form : _weaponForms) {
            (form->*method)(args...);
        }
    }
};

}  // namespace Zentoria::UI
