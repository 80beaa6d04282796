/*
 * Connects the cargo display to the events that change it. `Init` fills the bar and the list from
 * `UserCurrencyManager` and then subscribes; from there the events reach the bar, the list or this
 * view directly. Camera focus works on the canvas's alpha, while the unlocking of the cargo works
 * on the contents' active state, so neither overwrites the other.
 */
#include "meta/lobby/CargoMainView.h"

#include "data/currency/UserCurrencyManager.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/lobby/CargoBarUI.h"
#include "meta/lobby/CargoItemListUI.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/camera/CameraManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::UserCurrency {

namespace {

constexpr int ShowItemState = AnimationHash("ShowItem");

}  // namespace

void CargoMainView::Init() {
    // Comes before the bar and the list read the cargo.
    UserCurrencyManager::ReCalculateCurCargoAmount();
    _cargoBarUI->Init(UserCurrencyManager::CargoItemList(), UserCurrencyManager::MaxCargo());
    _cargoItemListUI->Init(UserCurrencyManager::CargoItemList());
    SetCargoVisible(OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenCargo));
    RefreshAutoHuntingVisible();
    SetSubscribed(true);
}

void CargoMainView::Release() {
    // Unsubscribing comes first, because a cargo event after the list's `Release` would make it
    // build new rows.
    SetSubscribed(false);
    _cargoBarUI->Release();
    _cargoItemListUI->Release();
}

// Adds or removes the same set of listeners, so that the two can't drift apart. A new event
// belongs here, not in `Init`.
void CargoMainView::SetSubscribed(bool subscribed) {
    const auto follow = [subscribed](auto& event, auto* listener, auto method) {
        if (subscribed) {
            event += {listener, method};
        } else {
            event -= {listener, method};
        }
    };
    follow(CameraManager::OnStartFocus, this, &CargoMainView::VisibleOff);
    follow(CameraManager::OnFinishFocus, this, &CargoMainView::VisibleOn);
    follow(UserCurrencyManager::OnAddStackableItem_Cargo, this, &CargoMainView::ShowItemAddToast);
    follow(UserCurrencyManager::OnChangeStackableItem_Cargo, _cargoBarUI.Get(), &CargoBarUI::UpdateCurCargo);
    follow(UserCurrencyManager::OnChangeMaxCargo, _cargoBarUI.Get(), &CargoBarUI::UpdateMaxCargo);
    follow(UserCurrencyManager::OnEat_DuringCargoMaxed, _cargoBarUI.Get(), &CargoBarUI::ShowAlertTMPAnim);
    follow(UserCurrencyManager::OnChangeStackableItem_Cargo, _cargoItemListUI.Get(),
           &CargoItemListUI::UpdateCargoItemList);
    // There may be no hunter yet or any more, so his event is followed or dropped only if he
    // exists at this moment.
    if (Player* hunter = Player::Existing()) {
        follow(hunter->_onChangeAutoMode, this, &CargoMainView::RefreshAutoHuntingVisible);
    }

    // Built the same way for both calls, so the removal names the same object and method as the
    // addition.
    const Callback<bool> onOpen{this, &CargoMainView::SetCargoVisible};
    if (subscribed) {
        OnBoardingManager::Instance().AddOpenAction(E_OpenContentsType::OpenCargo, onOpen);
    } else {
        OnBoardingManager::Instance().RemoveOpenAction(E_OpenContentsType::OpenCargo, onOpen);
    }
}

bool CargoMainView::IsVisible() const {
    // An exact comparison will do, since `SetIsVisible` sets just 1 or 0. A partly faded canvas
    // counts as hidden.
    return _canvasGroup->Alpha() == 1.0f;
}

void CargoMainView::SetIsVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void CargoMainView::SetCargoVisible(bool isShow) {
    RTF_Contents->GetNode().SetActive(isShow);
}

void CargoMainView::SetVisible_AutoHunting(bool visible) {
    TMP_Auto->GetNode().SetActive(visible);
}

// Asks the hunter for his mode instead of being told it, so `Init` and the event can share it.
// Without a hunter the sign is off.
void CargoMainView::RefreshAutoHuntingVisible() {
    const Player* hunter = Player::Existing();
    SetVisible_AutoHunting(hunter != nullptr && hunter->InAutoMode());
}

void CargoMainView::ShowItemAddToast(E_StackableItemType type, std::int64_t addAmount) {
    // Zero and negative amounts show no banner, as nothing was gained.
    if (addAmount > 0 && StackableItemHelper::IsPreciousItem(type)) {
        IMG_PreciousItem->SetSprite(StackableItemHelper::GetItemIcon(type));
        AMT_AcquirePreciousItem->Play(ShowItemState);
    }
}

}  // namespace Zentoria::UserCurrency
