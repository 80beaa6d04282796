/*
 * Drives the training popup: it hides and shows the node, fills the currency counters and keeps
 * the ability rows up to date. `Init` hands the rows a callback to `RefreshAllUI`, so a level
 * bought in one row redraws the others too, whose prices and locks may depend on it. `Show`
 * collects a close callback, which `Hide` later fires.
 */
#include "battle/abilities/AbilityPopupView.h"

#include "battle/abilities/AbilityListElement.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/ui/ScrollView.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ArcadeWorld::Battle {

void AbilityPopupView::Init() {
    GetNode().SetActive(false);
    if (_hudTypes.size() != _stackableItemHuds.size()) {
        Log::Error("출력하려는 허드 갯수 불일치(요청 타입수({0})프리팹 개수({1}))", _hudTypes.size(),
                   _stackableItemHuds.size());
    }
    RefreshCounters();
    for (AbilityListElement* row : _abilityListElements) {
        row->Init({this, &AbilityPopupView::RefreshAllUI});
    }
}

void AbilityPopupView::Release() {
    std::ranges::for_each(_abilityListElements, &AbilityListElement::Release);
}

void AbilityPopupView::Show(Callback<> onClose, ViewArgs /*datas*/) {
    RefreshCounters();
    GetNode().SetActive(true);
    OnClose += std::move(onClose);
    RefreshAllUI();
    // Comes before the player sees the rows, so that an effect left active by the last visit does
    // not play again on opening.
    std::ranges::for_each(_abilityListElements, &AbilityListElement::HideLvUpFx);
    _scrollRect->SetVerticalNormalizedPosition(1.0f);
    OnBoardingManager::SetAbilityPopupOpen(true);
    SoundManager::PlaySfx(SoundData::UI_Open);
}

void AbilityPopupView::Hide() {
    GetNode().SetActive(false);
    // The event is emptied before it fires, so a callback runs once, and one that reopens the
    // popup does not lose its new registration.
    std::exchange(OnClose, {})();
    OnBoardingManager::SetAbilityPopupOpen(false);
    SoundManager::PlaySfx(SoundData::UI_Close);
}

void AbilityPopupView::RefreshAllUI() {
    std::ranges::for_each(_abilityListElements, &AbilityListElement::RefreshUI);
}

void AbilityPopupView::OnButtonEvent(Button& button) {
    if (&button == BTN_Close) {
        Hide();
    }
}

void AbilityPopupView::RefreshCounters() {
    // With lists of unequal length only the matching pairs are filled: six types and four counters
    // set the first four.
    for (std::size_t i = 0; i < std::min(_hudTypes.size(), _stackableItemHuds.size()); ++i) {
        _stackableItemHuds[i]->SetTargetItemType(_hudTypes[i]);
        _stackableItemHuds[i]->GetNode().SetActive(UserCurrencyManager::CheckStackableItemEatBefore(_hudTypes[i]));
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
