/*
 * Holds the state behind the draw result screen and the small decisions made from it: which slot
 * is selected, which slot is offered for replacement, and which guide arrow is up. Slot questions
 * go to WeaponManager, and the first-draw question goes to the global event counts, so neither
 * answer is cached here. BeginGuide has to run before ShowOnboardingArrow, because the arrow is
 * placed at the button positions stored there.
 */
#include "gear/result/WeaponEquipmentViewController.h"

#include "gear/result/WeaponGachaSellPopup.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

int WeaponEquipmentViewController::CurOpenedSlotCount() {
    return WeaponManager::UnlockedSlotCount();
}

void WeaponEquipmentViewController::SetCurSlotIndex(int index) {
    // The clamp keeps the divisor at 1 or more. With 3 open slots, -1 becomes 2 and 3 becomes 0,
    // so stepping past either end wraps.
    const int count = Math::Clamp(CurOpenedSlotCount(), WeaponManager::C_WEAPON_SLOT_COUNT_MIN,
                                  WeaponManager::C_WEAPON_SLOT_COUNT_MAX);
    _curSlotIndex = (index < 0 ? index + count : index) % count;
}

int WeaponEquipmentViewController::GetMinDpsSlotIndex() {
    int weakest = 0;
    std::int64_t leastDps = std::numeric_limits<int>::max();
    for (int slot = 0; slot < CurOpenedSlotCount(); ++slot) {
        const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(slot);
        // An empty slot ends the search at once, even if a weaker weapon was already found.
        if (!weapon) {
            return slot;
        }
        // Strictly less, so the lowest slot wins a tie: 50, 30, 30 gives slot 1.
        if (weapon->DPS() < leastDps) {
            leastDps = weapon->DPS();
            weakest = slot;
        }
    }
    return weakest;
}

bool WeaponEquipmentViewController::IsFirstGacha() {
    return GlobalEventManager::GetEventAccumulativeCount(E_GlobalEventType::Smithy_Gacha) == 1;
}

void WeaponEquipmentViewController::BeginGuide(Vec3 equipBtnPos, Vec3 storeBtnPos) {
    _equipBtnPos = equipBtnPos;
    _storeBtnPos = storeBtnPos;
    _onboardingType = IsFirstGacha() ? OnBoardingType::EQUIP_GUIDE : OnBoardingType::NONE;
}

void WeaponEquipmentViewController::ShowOnboardingArrow(OnBoardingType type) {
    // Stored for NONE too, so hiding the arrow also ends what InsistsOn demands.
    _onboardingType = type;
    if (type == OnBoardingType::NONE) {
        OnBoardingManager::Instance().HideUIArrow();
    } else {
        OnBoardingManager::Instance().SetUIArrow(E_TutoProgress::WeaponCreated,
                                                 type == OnBoardingType::EQUIP_GUIDE ? _equipBtnPos : _storeBtnPos);
    }
}

void WeaponEquipmentViewController::ShowWarningSellPopup(Callback<> onConfirm, Callback<> onCancel) {
    // Without the view, neither callback is run.
    if (auto* popup = ViewManager::GetView<WeaponGachaSellPopup>()) {
        popup->OnConfirm = std::move(onConfirm);
        popup->OnCancel = std::move(onCancel);
        popup->Show({}, {});
    }
}

void WeaponEquipmentViewController::LobbyButtonsEnable(bool enable) {
    if (auto* menu = ViewManager::GetView<LobbySideMenuButtons>()) {
        menu->EnableClickMenuButtons(enable);
    }
}

}  // namespace Zentoria::ForWeapon
