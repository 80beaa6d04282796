#pragma once

#include "Zentoria.h"

namespace Zentoria::ForWeapon {

/// What the draw result knows apart from its widgets: the chosen slot, whether it listens yet, and the lesson that
/// walks the player through his first draw.
class WeaponEquipmentViewController {
public:
    enum class OnBoardingType { NONE, EQUIP_GUIDE, STORE_GUIDE };

    static int CurOpenedSlotCount();
    int CurSlotIndex() const { return _curSlotIndex; }
    /// Wraps around the open slots.
    void SetCurSlotIndex(int index);
    /// The first empty slot, or else the one with the weakest weapon.
    static int GetMinDpsSlotIndex();

    bool CanInput() const { return _canInput; }
    void SetCanInput(bool canInput) { _canInput = canInput; }

    /// From the first paid draw until the second.
    static bool IsFirstGacha();
    /// Chooses the guide, without showing its arrow yet.
    void BeginGuide(Vec3 equipBtnPos, Vec3 storeBtnPos);
    OnBoardingType Guide() const { return _onboardingType; }
    /// Whether the lesson wants that button pressed and no other.
    bool InsistsOn(OnBoardingType type) const { return IsFirstGacha() && _onboardingType == type; }
    void ShowOnboardingArrow(OnBoardingType type);

    static void ShowWarningSellPopup(Callback<> onConfirm, Callback<> onCancel);
    static void LobbyButtonsEnable(bool enable);

private:
    Vec3 _equipBtnPos;
    Vec3 _storeBtnPos;
    int _curSlotIndex = 0;
    bool _canInput = false;
    OnBoardingType _onboardingType = OnBoardingType::NONE;
};

}  // namespace Zentoria::ForWeapon
