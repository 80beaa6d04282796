/*
 * Runs the popup for one owned weapon. `Show` takes the weapon and its flags and builds the bonus
 * rows, and `RefreshUI` draws everything from `_formInfo`. Levelling, locking, recycling and
 * downgrading go through `WeaponManager` or another view and come back to `Refresh`, which looks
 * the weapon up again by its unique id. Equipping closes the popup instead. Tutorial progress
 * decides which buttons appear and which presses count.
 */
#include "gear/inventory/WeaponDetailView.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SkillData.h"
#include "data/statics/SoundData.h"
#include "data/statics/WeaponData.h"
#include "data/statics/WeaponLevelUpBonusGroup.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "foundation/objects/ObjectUtil.h"
#include "gear/forms/WeaponLabels.h"
#include "gear/inventory/Lessons.h"
#include "gear/inventory/WeaponDowngradeView.h"
#include "gear/inventory/WeaponManagementView.h"
#include "gear/inventory/WeaponRecycleView.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/lobby/InfoToastView.h"
#include "runtime/Exrensions.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"

namespace Zentoria::ForWeapon {

namespace {

constexpr std::string_view TooPoor = "Need More Materials!";

// The colour covers only the owned amount and comes from the full numbers, as two different
// amounts can look alike once shortened.
void ShowCost(Image& icon, Text& label, CurrencyInfo cost) {
    const std::int64_t owned = UserCurrencyManager::GetStackableItemAmount(cost.CostType);
    icon.SetSprite(StackableItemHelper::GetItemIcon(cost.CostType));
    label.SetText(WeaponLabels::ColoredByMeans(Exrensions::To1000KFormat(owned), owned >= cost.Amount) + "/" +
                  Exrensions::To1000KFormat(cost.Amount));
}

}  // namespace

void WeaponDetailView::Show(Callback<> onClose, ViewArgs datas) {
    const auto* weapon = datas.Get<WeaponStatusPtr>(0);
    if (weapon == nullptr || !*weapon) {
        return;
    }
    _weaponData = DataBase::Require<WeaponData>((*weapon)->WeaponId());
    if (_weaponData == nullptr) {
        return;
    }
    _detailForm->HideLevelUpFX();
    // A flag that is missing from the arguments keeps its value from the last opening.
    if (const bool* isMain = datas.Get<bool>(1)) {
        _isMainWeapon = *isMain;
    }
    if (const bool* isEquipped = datas.Get<bool>(2)) {
        _isEquipped = *isEquipped;
    }
    _formInfo.SetData(**weapon);
    // Added to the callbacks already there, so showing another weapon while the popup is open
    // loses none; `Hide` runs them all.
    _onClose += std::move(onClose);
    // Comes after `_formInfo` is filled, because the rows note from its level which bonuses are
    // already earned.
    CreateLevelBonusGroup(_levelBonusScrollView->Content()->GetNode());
    _isClickedUpgrade = false;

    GetNode().SetActive(true);
    RefreshUI();
    _levelBonusScrollView->SetVerticalNormalizedPosition(1.0f);
    ShowOnboarding();
    SoundManager::PlaySfx(SoundData::UI_Open);
}

void WeaponDetailView::Hide() {
    GetNode().SetActive(false);
    std::exchange(_onClose, {})();
    // The inventory is drawn again on closing, as the weapon's level, lock or place may have
    // changed here.
    if (auto* screen = ViewManager::GetView<WeaponManagementView>()) {
        screen->RefreshInventory();
    }
    SoundManager::PlaySfx(SoundData::UI_Close);
}

void WeaponDetailView::Refresh() {
    if (const WeaponStatusPtr weapon = WeaponManager::GetWeaponStatus(_formInfo.UniqueId())) {
        _formInfo.SetData(*weapon);
        RefreshUI();
    } else {
        Hide();
    }
}

void WeaponDetailView::RefreshUI() {
    _detailForm->SetData(_formInfo);
    WeaponLabels::ShowRarity(*IMG_RarityTxt, _weaponData->Rarity_Enum);
    TMP_WeaponName->SetText(_weaponData->Name);
    RefreshSkill();
    // This is where a bonus reached by the level just bought flashes.
    for (UIWeaponLevelBonusForm* form : _levelBonusFormList) {
        form->Refresh(_formInfo.Level());
    }
    ShowCost(*IMG_CostGold, *TMP_GoldCount, WeaponManager::GetRequireGold(_formInfo.Level()));
    ShowCost(*IMG_CostScroll, *TMP_ScrollCount, WeaponManager::GetRequireScroll(_formInfo.Level()));
    RefreshButtons();
}

void WeaponDetailView::SellWeapon() {
    // The same test that greys out the button is made again on the press, and its text becomes the
    // toast. When the recycle view closes, `Refresh` finds out whether the weapon still exists.
    if (const std::string_view refusal = SaleRefusal(); !refusal.empty()) {
        InfoToastView::Pop(refusal, GO_SellFail->Position());
    } else {
        ViewManager::ShowView<WeaponRecycleView>({this, &WeaponDetailView::Refresh}, _formInfo.UniqueId());
    }
}

void WeaponDetailView::UpgradeWeapon() {
    if (!Lessons::IsLevellingOpen()) {
        return;
    }
    const bool isTaught = Lessons::Levelling();  // The level ends the lesson.
    if (!WeaponManager::TryUpgradeWeapon(_formInfo.UniqueId())) {
        InfoToastView::Pop(TooPoor, GO_UpgradeFail->Position());
        return;
    }
    if (isTaught) {
        Lessons::HideArrow();
    }
    // Has to be set before `Refresh`, since `RefreshButtons` reads it to bring out the button for
    // all levels.
    _isClickedUpgrade = true;
    CelebrateLevel();
    Refresh();
}

void WeaponDetailView::UpgradeMaxWeapon() {
    if (!Lessons::IsLevellingOpen()) {
        return;
    }
    if (WeaponManager::TryUpgradeMaxWeapon(_formInfo.UniqueId())) {
        CelebrateLevel();
    } else {
        InfoToastView::Pop(TooPoor, GO_UpgradeMaxFail->Position());
    }
    // Runs after a refusal too, unlike in `UpgradeWeapon`.
    Refresh();
}

void WeaponDetailView::ShowDowngradeView() {
    // Level 1 is the lowest, so there is nothing to take back.
    if (_formInfo.Level() == 1) {
        InfoToastView::Pop("Can't Downgrade!", BTN_Downgrade->GetNode().Position());
        return;
    }
    ViewManager::ShowView<WeaponDowngradeView>({this, &WeaponDetailView::Refresh},
                                               WeaponManager::GetWeaponStatus(_formInfo.UniqueId()));
    SoundManager::PlaySfx(SoundData::UI_Click_Switch);
}

void WeaponDetailView::OnButtonEvent(Button& button) {
    if (&button == BTN_Equip) {
        OnClickEquip();
    } else if (&button == BTN_Recycle) {
        SellWeapon();
    } else if (&button == BTN_Upgrade) {
        UpgradeWeapon();
    } else if (&button == BTN_UpgradeMax) {
        UpgradeMaxWeapon();
    } else if (&button == BTN_Downgrade) {
        ShowDowngradeView();
    } else if (&button == BTN_LockToggle) {
        // Asks for the opposite of the state last read. `Refresh` then reads the weapon again, so
        // the icons show what the manager holds and not what was asked for.
        WeaponManager::LockWeapon(_formInfo.UniqueId(), !_formInfo.IsLock());
        Refresh();
    } else if ((&button == BTN_Close || &button == BTN_BgBlack) && !Lessons::Equipping()) {
        Hide();
    }
}

void WeaponDetailView::CreateLevelBonusGroup(Node& parent) {
    // Nodes and list are emptied together, so that `RefreshUI` does not reach a row whose node is
    // gone, even when the group below is not found.
    Exrensions::DeleteChildren(parent);
    _levelBonusFormList.clear();
    const auto* bonuses = WeaponLevelUpBonusGroup::GetGroupList(_weaponData->LevelUpBonusGroup);
    if (bonuses == nullptr) {
        Log::Error("[static 에러]WeaponData의 LevelUpBonusGroup({0})이 WeaponLevelUpBonusGroup id에 없습니다!",
                   _weaponData->LevelUpBonusGroup);
        return;
    }
    for (const WeaponLevelUpBonusGroup* bonus : *bonuses) {
        // Relies on bonuses sorted by rising rarity, since the first one above the weapon's own
        // ends the loop. A weapon of rarity 3 with bonuses of 1, 2, 3 and 4 gets three rows.
        if (bonus->Rarity > _weaponData->Rarity) {
            break;
        }
        _levelBonusFormList.emplace_back(
            ObjectUtil::LoadAndInstantiate<UIWeaponLevelBonusForm>(UIWeaponLevelBonusForm::PATH, &parent));
        _levelBonusFormList.back()->SetData(*bonus, _formInfo.Level());
    }
}

void WeaponDetailView::RefreshSkill() {
    const SkillData* skill = SkillData::Get(_weaponData->SkillID_PSV);
    GO_Skill->SetActive(WeaponLabels::IsRealSkill(skill));
    _skillForm->SetForm(_weaponData->SkillID_PSV);
    // The passive skill may have no row, and then there is no name or description to write.
    if (skill != nullptr) {
        TMP_SkillName->SetText(skill->Name);
        TMP_SkillDesc->SetText(WeaponLabels::DescriptionOf(*skill));
    }
}

void WeaponDetailView::RefreshButtons() {
    TMP_Equip->SetText(_isEquipped ? "卸下" : "装备");

    const int level = _formInfo.Level();
    const bool canUpgrade = WeaponManager::CheckEnableUpgradeWeapon(_formInfo.Rarity(), level);
    GO_CurrencyFrame->SetActive(Lessons::IsLevellingOpen());
    BTN_Upgrade->GetNode().SetActive(Lessons::IsLevellingOpen());
    GO_UpgradeLabel->SetActive(level < _formInfo.MaxLevel());
    GO_UpgradeMaxLabel->SetActive(level >= _formInfo.MaxLevel());
    GO_UpgradeEnable->SetActive(canUpgrade);
    GO_UpgradeDisable->SetActive(!canUpgrade);
    // Stays hidden until a single level has been bought since the popup opened, and goes again
    // once no further level can be bought.
    GO_UpgradeMax->SetActive(canUpgrade && _isClickedUpgrade);
    BTN_Downgrade->GetNode().SetActive(level > 1);

    // Only the look changes here. The button still takes presses, so that `SellWeapon` can tell
    // the player the reason.
    const bool canSell = Lessons::IsRecyclingOpen() && SaleRefusal().empty();
    GO_LockToggle->SetActive(Lessons::IsRecyclingOpen());
    BTN_Recycle->GetNode().SetActive(Lessons::IsRecyclingOpen());
    GO_Lock->SetActive(_formInfo.IsLock());
    GO_Unlock->SetActive(!_formInfo.IsLock());
    GO_RecycleOn->SetActive(canSell);
    GO_RecycleOff->SetActive(!canSell);
}

std::string_view WeaponDetailView::SaleRefusal() const {
    // The first reason wins: an equipped, locked weapon of level 5 is refused as equipped. The
    // texts are literals, so the returned view stays valid after the call.
    if (_isEquipped) {
        return "Equipped weapons cannot be sold!";
    }
    if (_formInfo.Level() != 1) {
        return "Only downgraded weapons can be sold!";
    }
    return _formInfo.IsLock() ? "Locked weapons cannot be sold!" : "";
}

void WeaponDetailView::OnClickEquip() {
    if (Lessons::Levelling()) {
        return;
    }
    // During the equip lesson even an equipped weapon goes on to the equip mode, so the player
    // cannot take it off by mistake. A sub weapon needs its id to be taken off, the main weapon
    // does not.
    if (_isEquipped && !Lessons::Equipping()) {
        _isMainWeapon ? WeaponManager::UnEquipMainWeapon() : WeaponManager::UnequipSubWeapon(_formInfo.UniqueId());
    } else if (auto* screen = ViewManager::GetView<WeaponManagementView>()) {
        screen->ShowWeaponEquipMode(WeaponManager::GetWeaponStatus(_formInfo.UniqueId()));
    }
    // Both paths end here, which uncovers the slots for the choice in equip mode.
    Hide();
}

void WeaponDetailView::CelebrateLevel() {
    _detailForm->ShowLevelUpFX();
    SoundManager::PlaySfx(SoundData::UI_LevelUp);
    SoundManager::PlaySfx(SoundData::UI_GachaGet);
}

// At once, because by the next frame the popup has shrunk to spring up.
void WeaponDetailView::ShowOnboarding() {
    // The arrow is given a fixed position, so the buttons must already stand where the new content
    // puts them.
    Layout::RebuildNow(*GetNode().GetRect());
    if (Lessons::Equipping()) {
        Lessons::PointAt(BTN_Equip->GetNode().Position());
    } else if (Lessons::Levelling()) {
        Lessons::PointAt(BTN_Upgrade->GetNode().Position());
    }
}

}  // namespace Zentoria::ForWeapon
