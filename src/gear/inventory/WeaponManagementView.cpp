/*
 * Joins the equipment slots, the inventory and the character preview into one screen and switches
 * it between browsing and equip mode. `ShowWeaponEquipMode` starts that mode; cancelling, closing
 * the screen or the end of the flight begun by `PlayEquipWeaponFx` leads to `HideWeaponEquipMode`,
 * which resets both halves and the chosen card. The guide arrow depends on the tutorial step and
 * on the mode, so `ShowOnboarding` runs when the screen opens, equip mode starts, the details
 * close or the step changes.
 */
#include "gear/inventory/WeaponManagementView.h"

#include "battle/TotalPowerManager.h"
#include "data/statics/SoundData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gear/costumes/CostumeManagementView.h"
#include "gear/inventory/Lessons.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/PlayerInfoPopupView.h"
#include "runtime/NumberFormat.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/player/PreviewPlayer.h"

namespace Zentoria::ForWeapon {

// Static, so that slots and inventory forms can call it without a reference to the screen. If the
// screen is not found, the details get an empty callback and nothing here is refreshed afterwards.
void WeaponManagementView::ShowDetailOf(const WeaponFormInfo& weapon) {
    auto* screen = ViewManager::GetView<WeaponManagementView>();
    WeaponManager::ShowDetailView(
        weapon, screen != nullptr ? Callback<>(screen, &WeaponManagementView::OnDetailClosed) : Callback<>());
}

void WeaponManagementView::Init() {
    GetNode().SetActive(false);
    _equipInfo->Init();
    _inventoryView->Init();
    // Taken before any flight has moved the card, because `HideWeaponEquipMode` puts it back to
    // this position.
    _selectFormStartPos = _selectedWeaponForm->GetNode().LocalPosition();
    GO_EquipMode->SetActive(false);
    // This subscription lasts until `Release`, while total power is followed only between `Show`
    // and `Hide`. Steps that change while the screen is hidden are ignored by `ShowOnboarding`.
    OnBoardingManager::OnChangeTutoProgress += {this, &WeaponManagementView::CheckTutoProgressChanged};
}

void WeaponManagementView::Release() {
    OnBoardingManager::OnChangeTutoProgress -= {this, &WeaponManagementView::CheckTutoProgressChanged};
    _equipInfo->Release();
}

void WeaponManagementView::Show(Callback<> onClose, ViewArgs /*datas*/) {
    // The node must be active first: `ShowPreview` and `ShowOnboarding` test `IsVisible` and would
    // do nothing on a hidden screen.
    GetNode().SetActive(true);
    HideWeaponEquipMode();
    ShowPreview();
    OnClose += std::move(onClose);
    _inventoryView->Show();
    UpdateTotalPower(TotalPowerManager::TotalPower());
    SoundManager::PlaySfx(SoundData::UI_Equip);
    TotalPowerManager::OnChangeTotalPower += {this, &WeaponManagementView::UpdateTotalPower};
    ShowOnboarding();
}

void WeaponManagementView::Hide() {
    GetNode().SetActive(false);
    PreviewPlayer::Instance()->HidePreview();
    // `Show` adds to this event rather than replacing it. Unless it is emptied here, the callback
    // of an earlier visit would run again at the next close.
    std::exchange(OnClose, {})();
    HideWeaponEquipMode();
    _inventoryView->Hide();
    SoundManager::PlaySfx(SoundData::UI_Close);
    TotalPowerManager::OnChangeTotalPower -= {this, &WeaponManagementView::UpdateTotalPower};
}

void WeaponManagementView::RefreshInventory() {
    _equipInfo->RefreshUI();
    _inventoryView->RefreshUI();
}

void WeaponManagementView::UpdateTotalPower(std::int64_t totalPower) {
    TMP_TotalPower->SetText(Exrensions::To1000KFormat(totalPower));
}

void WeaponManagementView::ShowInfoPopup() {
    ViewManager::ShowView<PlayerInfoPopupView>();
}

// `selectWeapon` must not be null, as it is dereferenced for the card.
void WeaponManagementView::ShowWeaponEquipMode(const WeaponStatusPtr& selectWeapon) {
    _equipInfo->ShowEquipMode(selectWeapon);
    _inventoryView->ShowEquipMode();
    GO_EquipMode->SetActive(true);
    BTN_EquipModeCancel->GetNode().SetActive(true);
    _selectedWeaponForm->SetForm(*selectWeapon);
    StartShake(Shake::SHAKE_EULER_RANGE);
    ShowOnboarding();
}

void WeaponManagementView::HideWeaponEquipMode() {
    // The flight is stopped before the card is put back, since a running tween would go on moving
    // it. This method is also the flight's own end callback.
    _flight.Stop();
    _equipInfo->HideEquipMode();
    _inventoryView->HideEquipMode();
    GO_EquipMode->SetActive(false);
    BTN_EquipModeCancel->GetNode().SetActive(false);
    _selectedWeaponForm->GetNode().SetLocalPosition(_selectFormStartPos);
    EndShake();
}

// `ClickEquip` has already equipped the weapon when this runs. The slot is made to look empty so
// that the card seems to bring the weapon there.
void WeaponManagementView::PlayEquipWeaponFx(int slotIndex) {
    _equipInfo->ShowEmptySlot(slotIndex);
    _equipInfo->ShakeStop();
    EndShake();
    // Nothing is left to cancel, as only the animation is still to come.
    BTN_EquipModeCancel->GetNode().SetActive(false);

    const Ref<Node> card = _selectedWeaponForm->GetNode();
    // `IsPlayingEquipFx` tests this token, which is how the slots know to refuse taps during the
    // flight.
    _flight = TweenUtil::TweenPosition(card, _equipInfo->GetWeaponFormPosition(slotIndex),
                                       TweenUtil::Params(/*yoyo=*/false, _equipTime).SetCurve(_equipCurve),
                                       {this, [this](int /*key*/) { HideWeaponEquipMode(); }});
}

void WeaponManagementView::ShowOnboarding() {
    if (IsVisible()) {
        StartRoutine(Co_ShowOnboarding());
    }
}

void WeaponManagementView::OnButtonEvent(Button& button) {
    // Closing is tested before the lessons, so the player can leave the screen even while a lesson
    // blocks the other buttons.
    if (&button == BTN_Close || &button == BTN_BgBlack) {
        WeaponManager::HideAllRedDot();
        Hide();
    } else if (Lessons::BuyingSlot() || Lessons::Recycling() || Lessons::Equipping()) {
        return;
    } else if (&button == BTN_Costume) {
        // The wardrobe puts the preview away as it closes.
        ViewManager::ShowView<CostumeManagementView>({this, &WeaponManagementView::ShowPreview});
    } else if (&button == BTN_Info) {
        ShowInfoPopup();
    } else if (&button == BTN_EquipModeCancel) {
        HideWeaponEquipMode();
    }
}

void WeaponManagementView::OnDetailClosed() {
    RefreshInventory();
    ShowOnboarding();
}

void WeaponManagementView::ShowPreview() {
    // This also runs when the wardrobe closes, and the test keeps a hidden screen from bringing
    // the preview back.
    if (IsVisible()) {
        PreviewPlayer::Instance()->ShowPreview();
    }
}

Routine WeaponManagementView::Co_ShowOnboarding() {
    // Forms may have been created or shown in this very frame. Waiting for the next one and
    // rebuilding the layout makes the positions below current; otherwise the arrow could point at
    // an old place.
    co_await NextFrame();
    Layout::RebuildNow(*GetNode().GetRect());
    const Vec3 firstSpare = _inventoryView->GetFirstFormPosition();
    const Vec3 mainSlot = _equipInfo->GetWeaponFormPosition(MainSlot);
    const Vec3 subSlot = _equipInfo->GetWeaponFormPosition(FirstSubSlot);

    using enum E_TutoProgress;
    switch (OnBoardingManager::CurrentStep()) {
        case EquipWeapon: Lessons::PointAt(IsEquipMode() ? mainSlot : firstSpare); break;
        case EquipSubWeapon: Lessons::PointAt(IsEquipMode() ? subSlot : firstSpare); break;
        case UnlockWeaponSlot: Lessons::PointAt(subSlot); break;
        case RecycleWeapon: Lessons::PointAt(_inventoryView->BTN_Recycle->GetNode().Position()); break;
        // Without an equipped main weapon the arrow goes to the first spare, which matches the
        // rule in `WeaponOwnForm::ShowDetailView` that lets list weapons open in that case.
        case LevelUpWeapon: Lessons::PointAt(WeaponManager::IsEquippingMainWeapon() ? mainSlot : firstSpare); break;
        default: break;
    }
}

}  // namespace Zentoria::ForWeapon
