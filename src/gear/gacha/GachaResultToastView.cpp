/*
 * Shows drawn weapons on a fixed row of cards and hides them when the timer runs out. Start
 * connects the alarm to Hide, Show starts the timer, and Update feeds it the frame time.
 */
#include "gear/gacha/GachaResultToastView.h"

#include "data/currency/ItemFormFillInfo.h"
#include "gear/forms/ShowGroup.h"
#include "gear/weapons/WeaponManager.h"

namespace Zentoria::ForWeapon {

void GachaResultToastView::Start() {
    _offTimer.AddAlarmListener({this, &GachaResultToastView::Hide});
}

void GachaResultToastView::Show(std::span<const ItemFormFillInfo> fillInfoList) {
    ShowGroup(*_canvasGroup, true);
    _offTimer.StartTimer(SHOW_TIME);
    // With 5 cards and 3 entries, the last two cards are hidden. Entries beyond the last card are
    // not shown.
    for (std::size_t i = 0; i < _weaponFormUIList.size(); ++i) {
        WeaponOwnForm& form = *_weaponFormUIList[i];
        form.GetNode().SetActive(i < fillInfoList.size());
        if (i < fillInfoList.size()) {
            form.SetForm(fillInfoList[i], WeaponManager::IsEquipped(fillInfoList[i].UniqueId()));
        }
    }
}

void GachaResultToastView::Hide() {
    ShowGroup(*_canvasGroup, false);
    // Hide may also be called early; stopping the timer keeps the old alarm from firing later.
    _offTimer.Stop();
}

}  // namespace Zentoria::ForWeapon
