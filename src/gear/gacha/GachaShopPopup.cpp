/*
 * Runs the draw screen: it shows price and smithy level, buys a weapon, and plays the smith's
 * animation before the result opens. Wallet and smithy events lead to RefreshUI between Init and
 * Release. BuyGacha locks input and starts GachaOpenFx, which waits on animator states, so the
 * animation sets the pace of the sequence.
 */
#include "gear/gacha/GachaShopPopup.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/LevelUpData_Smithy.h"
#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "gear/gacha/GachaManager.h"
#include "gear/gacha/SmithyUpgradePopup.h"
#include "gear/gacha/WeaponGachaView.h"
#include "gear/result/WeaponEquipmentView.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

namespace {

// One list serves both Init and Release, so an event added here is subscribed and dropped alike.
constexpr std::array WalletEvents{&UserCurrencyManager::OnChangeCurrency, &UserCurrencyManager::OnChangeSmithyLevel,
                                  &UserCurrencyManager::OnChangeSmithyExpAcc};

}  // namespace

void GachaShopPopup::Init() {
    GetNode().SetActive(true);
    // The icon, the label and the affordability colour all use this stored price, which is read
    // only here.
    _price = GachaManager::Price();
    IMG_PriceIcon->SetSprite(StackableItemHelper::GetItemIcon(_price.CostType));
    TMP_Price->SetText(fmt::format("{0}", _price.Amount));
    for (Event<>* event : WalletEvents) {
        *event += {this, &GachaShopPopup::RefreshUI};
    }
}

void GachaShopPopup::Release() {
    for (Event<>* event : WalletEvents) {
        *event -= {this, &GachaShopPopup::RefreshUI};
    }
}

void GachaShopPopup::Show(int smithyBuildingID) {
    _smithyBuildingID = smithyBuildingID;
    // Showing the screen again during a draw must not unlock input or cut the animation short. The
    // building id and the labels are still updated.
    if (!IsDrawing()) {
        UnlockInput();
        ShowGroup(*_canvasGroup, true);
        _smithAnim->Play("Idle");
    }
    RefreshUI();
}

void GachaShopPopup::RefreshUI() {
    const bool affordable = UserCurrencyManager::CheckStackableItemEnough(_price.CostType, _price.Amount);
    TMP_Price->SetColor(SO_ConfigData::Instance().PriceColor(affordable));
    // The dot means that the smithy can level up: the experience has reached what the next level
    // requires. The maximum is tested first, so no requirement is looked up for a level beyond it.
    GO_RedDot->SetActive(!UserCurrencyManager::IsSmithyMaxLevel() &&
                         UserCurrencyManager::SmithyExpAcc() >=
                             LevelUpData_Smithy::GetRequireExpAcc(UserCurrencyManager::SmithyNextLevel()));
    TMP_SmithyLevel->SetText(fmt::format("Lv{0}", UserCurrencyManager::SmithyCurLevel()));
}

void GachaShopPopup::BuyGacha() {
    // Null means that the draw did not happen, and the screen then stays as it was.
    if (WeaponStatusPtr weapon = GachaManager::TryWeaponGacha()) {
        // Two locks are set, and they end apart: the group becomes interactable when GachaOpenFx
        // finishes, while UnlockInput is handed to the equipment view as its callback.
        _canvasGroup->SetInteractable(false);
        SetInputLocked(true);
        _draw = StartRoutine(GachaOpenFx(std::move(weapon)));
    }
}

void GachaShopPopup::OnButtonEvent(Button& button) {
    if (&button == BTN_Close) {
        ViewManager::HideView<WeaponGachaView>();
    } else if (&button == BTN_Gacha) {
        BuyGacha();
    } else if (&button == BTN_Smithy) {
        ViewManager::ShowView<SmithyUpgradePopup>({}, _smithyBuildingID);
    }
}

// The weapon is taken by value because the routine goes on after BuyGacha has returned; a
// reference to its local pointer would dangle.
Routine GachaShopPopup::GachaOpenFx(WeaponStatusPtr weapon) {
    WeaponFormInfo drawn;
    drawn.SetData(*weapon);
    SoundManager::PlaySfx(SoundData::UI_Click_Switch);
    SoundManager::PlaySfx(SoundData::UI_Craft_Proc);
    _detailForm->SetData(drawn);
    _smithAnim->Play("Pound");

    // Relies on the animator to move from "Pound" to "Get" by itself. If that state were renamed,
    // the routine would wait here and the group would stay without input.
    co_await WaitUntil([this] { return _smithAnim->IsInState("Get"); });
    ViewManager::ShowView<WeaponEquipmentView>({this, &GachaShopPopup::UnlockInput}, weapon);

    // A normalized time of 1 is the end of the clip. The result view is already open while the
    // rest of it plays, and "Idle" must wait so as not to cut it off.
    co_await WaitUntil([this] { return _smithAnim->NormalizedTime() >= 1.0f; });
    _smithAnim->Play("Idle");
    _canvasGroup->SetInteractable(true);
}

// The smithy button and the touch block change together, in opposite directions.
void GachaShopPopup::SetInputLocked(bool locked) {
    BTN_Smithy->SetEnabled(!locked);
    GO_TouchBlock->SetActive(locked);
}

}  // namespace Zentoria::ForWeapon
