/*
 * Maintains a row of HUD entries, at most one per stackable item type. `Init` builds the row in a
 * set order; after that, `OnChangeStackableItem` adds an entry when an amount is not zero and
 * removes it at zero. `_hudList` records what is shown, which lets `ShowHud` be called repeatedly
 * for the same type.
 */
#include "meta/lobby/StackableItemHudManager.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/StackableItemData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "economy/stackables/StackableItemHud.h"
#include "engine/ui/Layout.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/Exrensions.h"
#include "world/characters/player/Player.h"

namespace Zentoria::UserCurrency {

void StackableItemHudManager::Init() {
    _rectMain->Stretch();
    Exrensions::DeleteChildren(*_containerTF);
    _hudList.Clear();
    UserCurrencyManager::OnChangeStackableItem += {this, &StackableItemHudManager::OnChangeStackableItem};

    _originHudPrefab = Template::Load(PATH_HUD);
    if (!_originHudPrefab) {
        Log::Error("StackableItemHud 의 Prefab 이 없습니다! : 경로={}", PATH_HUD);
    }

    // Gold and gems come first and, once their feature is open, appear whatever the amount held.
    if (OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenAbility)) {
        ShowHud(E_StackableItemType::Stackable_Gold);
    }
    if (OnBoardingManager::IsOpenedType(E_OpenContentsType::OpenWeaponInventory)) {
        ShowHud(E_StackableItemType::Stackable_Gem);
    }
    // Two passes over the same types put ordinary items ahead of precious ones. Gold or gems added
    // above are skipped by `ShowHud`.
    for (const bool precious : {false, true}) {
        for (const E_StackableItemType type : UserCurrencyManager::GetAllStackableItemAmount().Keys()) {
            if (StackableItemHelper::IsPreciousItem(type) == precious) {
                ShowHud(type);
            }
        }
    }
}

void StackableItemHudManager::Release() {
    UserCurrencyManager::OnChangeStackableItem -= {this, &StackableItemHudManager::OnChangeStackableItem};
}

void StackableItemHudManager::ShowHud(E_StackableItemType type) {
    // Experience gets no entry here. Without the prefab each call ends at this line, so the row
    // stays empty.
    if (!_originHudPrefab || _hudList.Contains(type) || type == E_StackableItemType::Stackable_Exp) {
        return;
    }
    if (const StackableItemData* data = StackableItemData::Get(type); data == nullptr || data->IsScroll) {
        return;
    }
    StackableItemHud& hud = *_originHudPrefab->Instantiate<StackableItemHud>(_containerTF);
    _hudList.Set(type, hud);
    hud.SetTargetItemType(type);

    // It must stand in its place before the icons' way to it is measured.
    Layout::RebuildNow(*_containerTF->GetRect());
    // There may be no player yet, in which case the spread point is simply not set.
    if (const Player* hunter = Player::Existing()) {
        hud.SetSpreadPoint_WorldPos(hunter->Transform().Position());
    }
    hud.Refresh(0, true);
    hud.Refresh(false);
}

void StackableItemHudManager::OnChangeStackableItem(E_StackableItemType type, std::int64_t value) {
    if (value != 0) {
        ShowHud(type);
    } else {
        HideHud(type);
    }
}

}  // namespace Zentoria::UserCurrency
