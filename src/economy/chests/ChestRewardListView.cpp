/*
 * Lays out a chest's rewards as cards and holds back taps until they have been up for a moment.
 * Show checks its argument and starts Co_Show, which fills the cards and collects the weapons that
 * WeaponManager knows. OnButtonEvent uses that collection to decide whether the weapon comparison
 * opens as well, and Hide clears it.
 */
#include "economy/chests/ChestRewardListView.h"

#include "engine/ui/Button.h"
#include "gear/result/WeaponEquipmentView.h"
#include "meta/tutorial/OnBoardingManager.h"

namespace Zentoria::Chest {

void ChestRewardListView::Init() {
    GetNode().SetActive(false);
    HideCards();
}

void ChestRewardListView::Show(Callback<> onClose, ViewArgs datas) {
    const auto* rewards = datas.Get<RewardList>(0);
    if (datas.Count() != 1 || rewards == nullptr) {
        Log::Error("[ChestRewardListView.Show] It takes one list of rewards");
        return;
    }
    _receivedWeaponStatusList.clear();
    RTF_Bonus->GetNode().SetActive(false);
    _bonusItemForm->SetVisible(false);
    GetNode().SetActive(true);
    OnClose += std::move(onClose);
    // A routine still waiting from an earlier Show would otherwise add its own cards and weapons
    // to this list.
    StopAllRoutines();
    StartRoutine(Co_Show(*rewards));
}

void ChestRewardListView::Hide() {
    _receivedWeaponStatusList.clear();
    GetNode().SetActive(false);
    // OnClose is emptied before the call, so a callback that shows this view again can register a
    // new one without losing it.
    std::exchange(OnClose, {})();
}

void ChestRewardListView::OnButtonEvent(Button& /*button*/) {
    // The tutorial teaches equipping with the first chest's weapon, so that one must stay in the inventory.
    if (!OnBoardingManager::FirstChestRewarded()) {
        OnBoardingManager::SetFirstChestRewarded(true);
    } else if (!_receivedWeaponStatusList.empty()) {
        WeaponEquipmentView::Present(_receivedWeaponStatusList.front(), {this, &ChestRewardListView::Hide});
    }
    Hide();
}

void ChestRewardListView::HideCards() {
    for (ItemForm* card : _rewardItemForms) {
        card->SetVisible(false);
    }
}

void ChestRewardListView::SetTappable(bool tappable) {
    BTN_BgBlack->SetEnabled(tappable);
    TMP_TapToContinue->GetNode().SetActive(tappable);
}

// Takes the list by value: the coroutine keeps its own copy across the waits, when Show's
// arguments may be gone.
Routine ChestRewardListView::Co_Show(RewardList rewards) {
    SetTappable(false);
    HideCards();
    co_await WaitSeconds(0.01);

    // A reward past the last card gets no card, yet its weapon is still collected: with 5 cards
    // and 6 rewards, the sixth is looked up too.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i < _rewardItemForms.size()) {
            _rewardItemForms[i]->SetVisible(true);
            _rewardItemForms[i]->SetForm(rewards[i], true);
        }
        if (const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatus(rewards[i].UniqueId())) {
            _bonusItemForm->SetForm(rewards[i]);
            _bonusItemForm->SetVisible(true);
            _receivedWeaponStatusList.push_back(weapon);
        }
    }
    co_await WaitSeconds(0.4);
    SetTappable(true);
}

}  // namespace Zentoria::Chest
