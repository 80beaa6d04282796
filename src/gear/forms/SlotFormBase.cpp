/*
 * Gives slot widgets their common state and checks: whether the slot is open, which weapon fills
 * it, how that weapon compares with another, and the purchase of a further slot. SetWeapon has to
 * run before ShowComparison, which reads the emptiness flag and the DPS left by it.
 */
#include "gear/forms/SlotFormBase.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "data/statics/SubWeaponUnlockCostData.h"
#include "gear/weapons/WeaponManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForWeapon {

// Slots count from 0: with 3 unlocked, slot 2 is open and slot 3 is not.
bool SlotFormBase::IsUnLock() const {
    return _slotIndex < WeaponManager::UnlockedSlotCount();
}

bool SlotFormBase::CheckSlotIndex() const {
    if (_slotIndex == NoSlot) {
        Log::Error("[WeaponPurchaseEquipSlotButton] 슬롯 값이 지정되지 않았습니다. (SlotIndex={0}) {1}", _slotIndex,
                   GetNode().Name());
    }
    return _slotIndex != NoSlot;
}

void SlotFormBase::SetWeapon(const WeaponStatus* status) {
    // A null status leaves the former weapon in _formInfo, so _isEmpty must be tested before that
    // data is used.
    _isEmpty = status == nullptr;
    if (status != nullptr) {
        _formInfo.SetData(*status);
    }
}

void SlotFormBase::ShowComparison(std::optional<std::int64_t> otherDps) {
    // Another weapon of 120 against 100 here gives 20 and the up arrow. A gain of 0 hides both
    // arrows, which covers equal DPS, an empty slot and no other weapon.
    const std::int64_t gain = otherDps && !_isEmpty ? *otherDps - _formInfo.DPS() : 0;
    GO_ArrowUp->SetActive(gain > 0);
    GO_ArrowDown->SetActive(gain < 0);
}

bool SlotFormBase::TryBuySlot() const {
    const auto* row = CheckSlotIndex() ? SubWeaponUnlockCostData::Get(_slotIndex) : nullptr;
    // The purchase comes last because it has an effect; a missing row or too low a level must stop
    // the chain before it.
    if (row == nullptr || UserCurrencyManager::Level() < row->RequireLevel ||
        !WeaponManager::TryPurchaseSubWeaponSlot()) {
        return false;
    }
    SoundManager::PlaySfx(SoundData::UI_LevelUp);
    return true;
}

}  // namespace Zentoria::ForWeapon
