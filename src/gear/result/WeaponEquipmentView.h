#pragma once

#include <vector>

#include "data/currency/ItemAmounts.h"
#include "gear/result/WeaponEquipmentDetailForm.h"
#include "gear/result/WeaponEquipmentSlotForm.h"
#include "gear/result/WeaponEquipmentViewController.h"
#include "runtime/GameTimer.h"
#include "runtime/views/IViewBase.h"

namespace Engine {
class Animator;
class ClipPlayer;
}  // namespace Engine
namespace Quillfen::UI {
class CurrencyEffector;
}

namespace Zentoria::ForWeapon {

/// The draw result: a new weapon beside that of a chosen slot, to be equipped or stored. Equipping exchanges the two
/// weapons' levels, so what the player has invested stays in the slot. `Show` takes a `WeaponStatusPtr`; every `Hide`
/// up to the next `Show` calls `onClose`.
class WeaponEquipmentView : public UIBase, public IViewBase {
public:
    /// Shows the weapon, after the card that introduces it if it is the player's first of its kind.
    static void Present(const std::shared_ptr<WeaponStatus>& weapon, Callback<> onClose);

    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void RefreshUI();
    // Of the new weapon's card, also while the view is hidden.
    Vec3 GetWeaponFormPos() const { return _gainForm->GetWeaponFormPos(); }
    Vec2 GetWeaponIconSize() const { return _gainForm->GetWeaponIconSize(); }

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Button> BTN_Close;
    Ref<Button> BTN_Equip;
    Ref<Button> BTN_Store;
    Ref<Button> BTN_Left;
    Ref<Button> BTN_Right;
    Ref<Node> GO_Dimmed;
    Ref<Node> GO_Popup;
    Ref<Node> GO_New;
    Ref<Image> IMG_SlotArrow;
    std::vector<Ref<WeaponEquipmentSlotForm>> _slotForms;
    Ref<WeaponEquipmentDetailForm> _currentForm;
    Ref<WeaponEquipmentDetailForm> _gainForm;
    std::vector<Ref<Node>> _appearEffects;  ///< By the value of the rarity.

    Ref<Node> GO_LevelCompare;
    Ref<UIFrag_Level> _levelBefore;
    Ref<UIFrag_Level> _levelAfter;

    Ref<Animator> _animator;       ///< "WeaponGacha", "WeaponGacha_Default" and "WeaponGacha_Swap".
    Ref<Animator> _storeAnimator;  ///< "Get" returns to "Idle" by itself.
    Ref<WeaponForm> _storeWeaponForm;
    Ref<ClipPlayer> _pulse;  ///< Of the slot weapon's card.
    Ref<Quillfen::UI::CurrencyEffector> _effector;

    // Seconds.
    float _maintainTime = 0.5f;  ///< Taps are ignored for so long.
    float _dpsAnimTime = 0.5f;
    float _intervalCostDrainTime = 0.1f;  ///< Between two pulses.

    /// The colours of the panel that the slot arrow belongs to.
    static constexpr Color EmptySlotColor = Color::Hex(0x20225c);
    static constexpr Color FilledSlotColor = Color::Hex(0xafaae8);

private:
    using OnBoardingType = WeaponEquipmentViewController::OnBoardingType;

    void Update() override;
    void AllowInput();

    std::shared_ptr<WeaponStatus> SlotWeapon() const;
    /// What the offered weapon would have in place of that one, which is null for an empty slot.
    int LevelInPlaceOf(const WeaponStatus* slotWeapon) const;
    std::int64_t DpsInPlaceOf(const WeaponStatus* slotWeapon) const;
    void SelectEquipSlot(int index);
    void RefreshSlots();
    void RefreshDetailForms();

    void OnClickEquip();
    void ExecuteEquip();
    void OnClickStore();

    // WeaponEquipmentViewFx.cpp
    void ShowAppearEffect(std::optional<E_Rarity> rarity);
    void StopEffects();
    void OnAbsorbParticle();
    Routine Co_Appear();
    Routine EquipFx();
    /// Ends a running exchange effect at once, with both cards at rest.
    void FinishEquipFx();
    Routine ExchangeWeaponLevelFx(int curLevel);
    Routine ChangeDpsFx();
    Routine Co_Store();

    WeaponEquipmentViewController _controller;
    WeaponFormInfo _equipWeaponInfo;
    WeaponFormInfo _gainWeaponInfo;  ///< The weapon on offer: after an exchange, the one that left the slot.
    ItemAmounts _remainCostItems;    ///< The price of the levels that the exchange loses.
    GameTimer _inputTimer;
    Callback<> _onClose;
    RoutineHandle _equipCor;
    RoutineHandle _appearCor;
    GameTimer _pulseTimer;
    bool _hasParticleArrived = false;
};

}  // namespace Zentoria::ForWeapon
