/*
 * Drives the choice between equipping a drawn weapon and storing it. `SelectEquipSlot` is the
 * centre: it sets the slot in `_controller`, copies that slot's weapon into `_equipWeaponInfo` and
 * redraws slots and cards against `_gainWeaponInfo`. An exchange swaps the roles of the two infos
 * and redraws, so the player can go on exchanging until he stores the weapon on offer. Buttons
 * work only after `_inputTimer`, which `Update` advances, has run out.
 */
#include "gear/result/WeaponEquipmentView.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "foundation/currency/CurrencyEffector.h"
#include "gear/result/WeaponAcquireView.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/Exrensions.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

void WeaponEquipmentView::Present(const WeaponStatusPtr& weapon, Callback<> onClose) {
    // Holds the weapon and the callback by value, because it may run only when the introducing
    // card closes, long after this function has returned.
    const Callback<> showResult = [weapon, onClose = std::move(onClose)] {
        ViewManager::ShowView<WeaponEquipmentView>(onClose, weapon);
    };
    if (!WeaponManager::TrySaveFirstWeapon(weapon->WeaponId())) {
        showResult();
        return;
    }
    const auto* view = ViewManager::GetView<WeaponEquipmentView>();
    ViewManager::ShowView<WeaponAcquireView>(showResult, weapon->WeaponId(),
                                             view != nullptr ? view->GetWeaponFormPos() : Vec3(),
                                             view != nullptr ? view->GetWeaponIconSize() : Vec2());
}

void WeaponEquipmentView::Init() {
    _effector->Init();
    _effector->OnAbsorbParticle() += {this, &WeaponEquipmentView::OnAbsorbParticle};
    _storeAnimator->GetNode().SetActive(true);
    Hide();
    // Each slot's index is captured here, so it must be final before `Init`.
    for (WeaponEquipmentSlotForm* form : _slotForms) {
        form->Init({this, [this, slot = form->SlotIndex()] { SelectEquipSlot(slot); }});
    }
    _currentForm->ClearForm();
    _gainForm->ClearForm();
    ShowAppearEffect(std::nullopt);
}

void WeaponEquipmentView::Release() {
    for (WeaponEquipmentSlotForm* form : _slotForms) {
        form->Release();
    }
}

void WeaponEquipmentView::Show(Callback<> onClose, ViewArgs datas) {
    const auto* weapon = datas.Get<WeaponStatusPtr>(0);
    // A bad argument leaves the view as it was; the new callback is neither stored nor called.
    if (weapon == nullptr || !*weapon) {
        Log::Error("[WeaponEquipmentView]Show 파라미터 에러");
        return;
    }
    _onClose = std::move(onClose);
    _controller.SetCanInput(false);
    StopEffects();
    _effector->SetAbsorbPoint_FromUI(_currentForm->GetWeaponFormPos());
    _effector->SetSpreadPoint_FromUI(_gainForm->GetWeaponFormPos());
    _remainCostItems.Clear();

    // Must precede `SelectEquipSlot`, which works out levels and DPS from this info.
    _gainWeaponInfo.SetData(**weapon);
    _controller.BeginGuide(BTN_Equip->GetNode().Position(), BTN_Store->GetNode().Position());
    // `ExecuteEquip` switches off `GO_New` and `OnClickStore` switches off `GO_Dimmed`, so they
    // have to be switched on again.
    for (Node* part : {GO_Popup.Get(), GO_New.Get(), GO_Dimmed.Get(), &GetNode()}) {
        part->SetActive(true);
    }
    SelectEquipSlot(WeaponEquipmentViewController::GetMinDpsSlotIndex());

    _appearCor = StartRoutine(Co_Appear());
    _inputTimer.StartTimer(_maintainTime, {this, &WeaponEquipmentView::AllowInput});
    ShowAppearEffect(_gainWeaponInfo.Rarity());
    SoundManager::PlaySfx(SoundData::UI_GachaGet_Good);
}

void WeaponEquipmentView::Hide() {
    _onClose();
    GetNode().SetActive(false);
    StopEffects();
}

void WeaponEquipmentView::RefreshUI() {
    RefreshSlots();
    RefreshDetailForms();
}

void WeaponEquipmentView::OnButtonEvent(Button& button) {
    if (!_controller.CanInput()) {
        return;
    }
    if (&button == BTN_Close || &button == BTN_Store) {
        OnClickStore();
    } else if (&button == BTN_Equip) {
        OnClickEquip();
    } else if (&button == BTN_Left || &button == BTN_Right) {
        // The index is handed on as it is: left at slot 0 passes -1 to the controller.
        SelectEquipSlot(_controller.CurSlotIndex() + (&button == BTN_Left ? -1 : 1));
    }
}

void WeaponEquipmentView::Update() {
    _inputTimer.ElapsedTime(Time::Delta());
    _pulseTimer.ElapsedTime(Time::Delta());
}

void WeaponEquipmentView::AllowInput() {
    _controller.SetCanInput(true);
    // The arrow waits until taps count, so it doesn't point at a button that ignores them.
    _controller.ShowOnboardingArrow(_controller.Guide());
}

WeaponStatusPtr WeaponEquipmentView::SlotWeapon() const {
    return WeaponManager::GetWeaponStatusAtSlotIndex(_controller.CurSlotIndex());
}

int WeaponEquipmentView::LevelInPlaceOf(const WeaponStatus* slotWeapon) const {
    // The offered weapon takes over the slot's level up to its own maximum. With a maximum of 20,
    // a slot weapon of level 30 gives 20 and one of level 12 gives 12, even if the offered weapon
    // was higher; an empty slot leaves it at its own level.
    return slotWeapon != nullptr ? std::min(slotWeapon->Level(), _gainWeaponInfo.MaxLevel()) : _gainWeaponInfo.Level();
}

std::int64_t WeaponEquipmentView::DpsInPlaceOf(const WeaponStatus* slotWeapon) const {
    return WeaponManager::CalculateDPS(LevelInPlaceOf(slotWeapon), _gainWeaponInfo.Rarity(), _gainWeaponInfo.AddRate(),
                                       _gainWeaponInfo.FixedDPSAdd());
}

void WeaponEquipmentView::SelectEquipSlot(int index) {
    // A running exchange effect belongs to the slot being left, so it ends before the cards are
    // refilled.
    FinishEquipFx();
    _controller.SetCurSlotIndex(index);
    // For an empty slot the info keeps the previous weapon, so check `SlotWeapon()` before reading
    // it.
    if (const WeaponStatusPtr weapon = SlotWeapon()) {
        _equipWeaponInfo.SetData(*weapon);
    }
    RefreshUI();
}

void WeaponEquipmentView::RefreshSlots() {
    for (WeaponEquipmentSlotForm* form : _slotForms) {
        const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatusAtSlotIndex(form->SlotIndex());
        // The comparison is worked out per slot, since the level that the offered weapon would
        // take over differs from slot to slot.
        form->SetForm(weapon.get(), form->SlotIndex() == _controller.CurSlotIndex(), DpsInPlaceOf(weapon.get()));
        if (form->IsSelect()) {
            Exrensions::SetX(IMG_SlotArrow->GetNode(), form->GetNode().Position().x);
            IMG_SlotArrow->SetColor(weapon ? FilledSlotColor : EmptySlotColor);
        }
    }
}

void WeaponEquipmentView::RefreshDetailForms() {
    const WeaponStatusPtr slotWeapon = SlotWeapon();
    const int level = LevelInPlaceOf(slotWeapon.get());
    if (slotWeapon) {
        // Each card is measured against the other: the current one against the DPS that the offer
        // would have here, the offer against the current DPS. `SetPreviewForm` must follow
        // `SetForm`, which would put the offer's own DPS back.
        _currentForm->SetForm(_equipWeaponInfo, DpsInPlaceOf(slotWeapon.get()));
        _gainForm->SetForm(_gainWeaponInfo, _equipWeaponInfo.DPS());
        _gainForm->SetPreviewForm(level);
    } else {
        _currentForm->ClearForm();
        // Compared with itself, the offer shows neither arrow.
        _gainForm->SetForm(_gainWeaponInfo, _gainWeaponInfo.DPS());
    }

    // Judged by the slot's full level, but the second label shows the capped one: an offer of
    // level 1 with maximum 20 against a slot of level 30 reads 1 and 20.
    const bool gainsLevels = slotWeapon && _gainWeaponInfo.Level() < slotWeapon->Level();
    GO_LevelCompare->SetActive(gainsLevels);
    if (gainsLevels) {
        _gainForm->ForceHideLevel();
        _levelBefore->SetLevel(_gainWeaponInfo.Level());
        _levelAfter->SetLevel(level);
    }
}

void WeaponEquipmentView::OnClickEquip() {
    if (_controller.InsistsOn(OnBoardingType::STORE_GUIDE)) {
        return;
    }
    SoundManager::PlaySfx(SoundData::UI_Equip);
    const WeaponStatusPtr slotWeapon = SlotWeapon();
    // Nothing to exchange in an empty slot, so the weapon is equipped with its own level and the
    // view closes.
    if (!slotWeapon) {
        OnBoardingManager::Instance().HideUIArrow();
        WeaponManager::EquipWeapon(_gainWeaponInfo.UniqueId(), _controller.CurSlotIndex());
        Hide();
        return;
    }

    if (_controller.Guide() == OnBoardingType::EQUIP_GUIDE) {
        _controller.ShowOnboardingArrow(OnBoardingType::STORE_GUIDE);
    }
    // Drops the refund of an earlier exchange, which `ExecuteEquip` would otherwise pay out again.
    _remainCostItems.Clear();
    // No level is lost up to the maximum. Above it, say level 25 against a maximum of 20, the
    // player is warned first, and on consent the cost of the range from 20 to 25 is refunded.
    if (slotWeapon->Level() <= _gainWeaponInfo.MaxLevel()) {
        ExecuteEquip();
        return;
    }
    const auto exchangeWithRefund = [this, earnedLevel = slotWeapon->Level()] {
        _remainCostItems = WeaponManager::GetRequireLevelCostRange(_gainWeaponInfo.MaxLevel(), earnedLevel);
        ExecuteEquip();
    };
    WeaponEquipmentViewController::ShowWarningSellPopup({this, exchangeWithRefund}, {});
}

void WeaponEquipmentView::ExecuteEquip() {
    // Taken before the swap, because afterwards `SlotWeapon()` returns the weapon that has just
    // moved in.
    const WeaponStatusPtr leaving = SlotWeapon();
    WeaponManager::SwapWeaponLevel(_controller.CurSlotIndex(), _gainWeaponInfo.UniqueId());
    _equipWeaponInfo.SetData(*SlotWeapon());
    _gainWeaponInfo.SetData(*leaving);
    GO_New->SetActive(false);
    ShowAppearEffect(std::nullopt);
    UserCurrencyManager::AddStackableItems(_remainCostItems);

    _appearCor.Stop();
    _equipCor.Stop();
    // An enabled animator would go on writing its animated values over those that the exchange
    // effect sets.
    _animator->SetEnabled(false);
    RefreshUI();
    _equipCor = StartRoutine(EquipFx());
}

void WeaponEquipmentView::OnClickStore() {
    if (_controller.InsistsOn(OnBoardingType::EQUIP_GUIDE)) {
        return;
    }
    OnBoardingManager::Instance().HideUIArrow();
    // A further tap while the store animation plays closes the view at once instead of starting it
    // again.
    if (_storeAnimator->IsInState("Get")) {
        Hide();
        return;
    }
    // After an exchange this is the weapon that left the slot, not the one that was drawn.
    _storeWeaponForm->SetForm(_gainWeaponInfo);
    _storeWeaponForm->SetVisible(true);
    GO_Dimmed->SetActive(false);
    _equipCor.Stop();
    StartRoutine(Co_Store());
}

}  // namespace Zentoria::ForWeapon
