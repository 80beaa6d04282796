#pragma once

#include <optional>

#include "gear/forms/WeaponForm.h"

namespace Zentoria::ForWeapon {

/// What the equipment slots of the weapon screen and of the draw result share. Slot 0 is the main weapon's.
class SlotFormBase : public UIFragment {
public:
    static constexpr int NoSlot = -1;

    int SlotIndex() const { return _slotIndex; }
    bool IsEmpty() const { return _isEmpty; }
    bool IsUnLock() const;

    // Set by the template.
    int _slotIndex = NoSlot;
    Ref<WeaponForm> _weaponForm;
    Ref<Button> BTN_Equip;
    Ref<Node> GO_Selected;
    Ref<Node> GO_IconFrame;
    Ref<Node> GO_ArrowUp;
    Ref<Node> GO_ArrowDown;
    Ref<Node> GO_LockGroup;
    Ref<Node> GO_LockFrame;  ///< Blocks taps.
    Ref<Image> IMG_Empty;

protected:
    /// False, with an error line, when the template has given it no number.
    bool CheckSlotIndex() const;
    /// Null for an empty slot.
    void SetWeapon(const WeaponStatus* status);
    /// The arrow that says whether a weapon of that DPS would be a gain here; none without one.
    void ShowComparison(std::optional<std::int64_t> otherDps);
    /// Buys the next slot, provided the player has the level that this one requires.
    bool TryBuySlot() const;

    WeaponFormInfo _formInfo;
    bool _isEmpty = true;
};

}  // namespace Zentoria::ForWeapon
