/*
 * Shows one ability with its level, its effect now and at the next level, and the price or the
 * condition for raising it. `Init` loads the ability's texts and ties the hold button to
 * `TryLevelUp`. `RefreshUI` reads the current level and picks the matching cost row, on which the
 * price display, the lock and the payment all depend. A null cost row means that the ability can't
 * grow further.
 */
#include "battle/abilities/AbilityListElement.h"

#include "battle/AbilityManager.h"
#include "data/currency/CurrencyInfo.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/AbilityLevelUpCostInfo.h"
#include "data/statics/AbilityListElementInfo.h"
#include "data/statics/SoundData.h"
#include "economy/stackables/StackableItemHelper.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/NumberFormat.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ArcadeWorld::Battle {

namespace {

using Exrensions::To1000KFormat;

std::array<CurrencyInfo, 3> PricesOf(const AbilityLevelUpCostInfo& row) {
    // All three slots are filled even when a row asks for fewer; an unused one has the type
    // `Unknown`. `CanPay` accepts such a slot, so the callers can test the whole array without
    // sorting it out first.
    return {{{row.Cost1_Type_Enum, row.Cost1_Amount},
             {row.Cost2_Type_Enum, row.Cost2_Amount},
             {row.Cost3_Type_Enum, row.Cost3_Amount}}};
}

bool CanPay(const CurrencyInfo& price) {
    return price.CostType == E_StackableItemType::Unknown ||
           UserCurrencyManager::CheckStackableItemEnough(price.CostType, price.Amount);
}

std::string EffectText(E_AbilityType type, int level) {
    const int playerLevel = UserCurrencyManager::Level();
    switch (type) {
        case E_AbilityType::Crit_Rate:
        case E_AbilityType::Crit_Damage:
        case E_AbilityType::DoubleAttack_Rate:
        case E_AbilityType::TripleAttack_Rate:
            // Rates are stored as fractions and cut to whole percents: 0.255 becomes 25.5 and
            // shows as "25%".
            return To1000KFormat(Math::Truncate(Player::GetPlayerStat_Float(playerLevel, type, level) * 100.0f)) + "%";
        case E_AbilityType::AttackSpeed:
            return Exrensions::SetFormat(Player::GetPlayerStat_AtkSpd(playerLevel, level).atkSpdMult * 100.0f,
                                         TextFormatType::Percent);
        default: return To1000KFormat(Player::GetPlayerStat_Long(playerLevel, type, level));
    }
}

void ShowExtraPrice(const CurrencyInfo& price, Image& icon, Text& amount) {
    // An extra price is hidden both when its slot is unused and when its amount is 0.
    const bool shown = price.CostType != E_StackableItemType::Unknown && price.Amount != 0;
    icon.GetNode().SetActive(shown);
    if (shown) {
        const SO_ConfigData& config = SO_ConfigData::Instance();
        icon.SetSprite(StackableItemHelper::GetItemIcon(price.CostType));
        amount.SetText(std::to_string(price.Amount));
        amount.SetColor(CanPay(price) ? config.Color_Contents : config.Color_RedError);
    }
}

}  // namespace

void AbilityListElement::Init(Callback<> onLevelUp) {
    // Both early returns leave `_def_Contents` null, which later turns `RefreshUI` into a no-op
    // for this element.
    if (_abilityType == E_AbilityType::None) {
        Log::Error("[AbilityListElement.Init] AbilityType 이 None 입니다!");
        return;
    }
    _def_Contents = DataBase::Require<AbilityListElementInfo>(Enum::ToInt(_abilityType));
    if (_def_Contents == nullptr) {
        return;
    }
    IMG_Icon->SetSprite(CacheResourceManager::Instance().GetAbilityIcon(_def_Contents->IconName));
    TMP_Title->SetText(_def_Contents->Title);
    TMP_Desc->SetText(_def_Contents->Desc);
    OnLevelUp += std::move(onLevelUp);
    HideLvUpFx();
    // The button calls this for a tap and for each tick of a hold, so every call has to check the
    // prices for itself.
    _holdBtn->Init({this, &AbilityListElement::TryLevelUp});
    RefreshUI();
}

void AbilityListElement::Release() {
    _holdBtn->Release();
    OnLevelUp.Clear();
}

void AbilityListElement::RefreshUI() {
    if (_def_Contents == nullptr) {
        return;
    }
    const int maxLevel = AbilityLevelUpCostInfo::GetMaxLevel(_abilityType);
    _curLevel = AbilityManager::GetAbilityLevel(_abilityType);
    // The row is looked up by the level the hunter has now, so at level 4 it holds the price for
    // going to 5. At the maximum there is no next step and the pointer becomes null.
    _def_UpgCost =
        _curLevel < maxLevel ? AbilityLevelUpCostInfo::GetAbilityLevelUpCostData(_abilityType, _curLevel) : nullptr;
    TMP_Level->SetText(fmt::format("等级 {0} / {1}", _curLevel, maxLevel));
    TMP_Effect_Before->SetText(EffectText(_abilityType, _curLevel));

    const bool canGrow = _def_UpgCost != nullptr;
    IMG_Arrow->GetNode().SetActive(canGrow);
    TMP_Effect_After->GetNode().SetActive(canGrow);
    // Both refresh methods read `_def_UpgCost` without a check and may be called only in this
    // branch.
    if (canGrow) {
        TMP_Effect_After->SetText(EffectText(_abilityType, _curLevel + 1));
        RefreshPrices();
        RefreshLock();
    } else {
        BTN_LevelUp->GetNode().SetActive(false);
        IMG_CostIcon_Add1->GetNode().SetActive(false);
        IMG_CostIcon_Add2->GetNode().SetActive(false);
    }
}

void AbilityListElement::TryLevelUp() {
    // All prices are checked before the first is paid. If the third one is short, the first two
    // stay unspent.
    if (_def_UpgCost == nullptr || !std::ranges::all_of(PricesOf(*_def_UpgCost), CanPay)) {
        return;
    }
    for (const auto& [type, amount] : PricesOf(*_def_UpgCost)) {
        if (type != E_StackableItemType::Unknown) {
            UserCurrencyManager::TryPayStackableItem(type, amount);
        }
    }
    // The level goes up before the callbacks run, so they can read the new one. This method
    // doesn't call `RefreshUI` itself, and the cost row stays that of the old level until that
    // runs.
    AbilityManager::IncreaseAbilityLevel(_abilityType);
    OnLevelUp();
    ShowLvUpFx();
    SoundManager::PlaySfx(SoundData::UI_LevelUp);
}

void AbilityListElement::ShowLvUpFx() {
    // Switching the effect off first lets it start anew when the last one is still showing, as
    // happens during a hold.
    HideLvUpFx();
    GO_FX_LevelUp->SetActive(true);
}

void AbilityListElement::SetCurLevelWeaponTechIcon() {
    // Uses the level found by the last `RefreshUI` and needs the row that `Init` loaded. An icon
    // name of "X" at level 3 gives "Ability/Icons_Category/X_3".
    IMG_Icon->SetSprite(
        Sprite::Load(fmt::format("Ability/Icons_Category/{0}_{1}", _def_Contents->IconName, _curLevel)));
}

void AbilityListElement::RefreshPrices() {
    const auto prices = PricesOf(*_def_UpgCost);
    IMG_CostIcon->SetSprite(StackableItemHelper::GetItemIcon(prices[0].CostType));
    TMP_CostAmount->SetText(To1000KFormat(prices[0].Amount));
    TMP_CostAmount->SetColor(SO_ConfigData::Instance().PriceColor(CanPay(prices[0])));
    ShowExtraPrice(prices[1], *IMG_CostIcon_Add1, *TMP_CostAmount_Add1);
    ShowExtraPrice(prices[2], *IMG_CostIcon_Add2, *TMP_CostAmount_Add2);

    // The frame takes the extra prices into account as well, so it can be off while the main price
    // is in its normal colour.
    const bool affordable = std::ranges::all_of(prices, CanPay);
    IMG_BtnFrame_On->GetNode().SetActive(affordable);
    IMG_BtnFrame_Off->GetNode().SetActive(!affordable);
}

void AbilityListElement::RefreshLock() {
    const E_AbilityType required = _def_UpgCost->LockCondType_Enum;
    // Reaching the required level is enough: with a condition of 5, the other ability locks this
    // one at 4 and frees it at 5. A condition of type `None` never locks.
    const bool locked =
        required != E_AbilityType::None && AbilityManager::GetAbilityLevel(required) < _def_UpgCost->LockCondLevel;
    GO_AdditionalCost->SetActive(!locked);
    BTN_LevelUp->GetNode().SetActive(!locked);
    TMP_Maxed->GetNode().SetActive(!locked);
    BTN_ReqCond->GetNode().SetActive(locked);

    // The pointer is null when nothing is locked or the required ability has no row, and the icon
    // and text of the condition then stay as they were.
    if (const auto* first = locked ? DataBase::Require<AbilityListElementInfo>(Enum::ToInt(required)) : nullptr) {
        const std::string path = "Ability/Icons_Category/" + first->IconName;
        IMG_ReqCondType->SetSprite(Sprite::Load(path));
        if (!IMG_ReqCondType->GetSprite()) {
            Log::Error("[AbilityListElemet.RefreshUI] 아이콘 로드에 실패했습니다! : {}", path);
        }
        TMP_ReqCondAmount->SetText(fmt::format("需要\n{0} LV{1}", first->Title, _def_UpgCost->LockCondLevel));
    }
}

}  // namespace Zentoria::ArcadeWorld::Battle
