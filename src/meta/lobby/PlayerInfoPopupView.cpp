/*
 * Fills a popup with the player's total power and one line per listed ability. Each form carries
 * its ability type; `Figure` turns that into formatted text and `Refresh` hands it to the form.
 * The figures are read in `Init` and on each `Show`, so they do not follow changes while the popup
 * is open.
 */
#include "meta/lobby/PlayerInfoPopupView.h"

#include "battle/TotalPowerManager.h"
#include "data/statics/AbilityListElementInfo.h"
#include "engine/ui/Button.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/NumberFormat.h"
#include "world/characters/player/Player.h"

namespace Zentoria::UI {

namespace {

// Rates are fractions and are scaled for display: 0.25 is formatted as 25 percent. Power is the
// one figure taken from the weapons' DPS sums rather than from `stat`. A type without a figure
// yields `nullopt`, and `Refresh` then leaves that line's text as it was.
std::optional<std::string> Figure(E_AbilityType type, const UnitStat& stat) {
    using Exrensions::To1000KFormat;
    const auto percent = [](float rate) { return Exrensions::SetFormat(rate * 100.0f, TextFormatType::Percent_F2); };
    switch (type) {
        case E_AbilityType::Power:
            return To1000KFormat(TotalPowerManager::DPS_MainWeapon + TotalPowerManager::DPS_SubWeapons);
        case E_AbilityType::Hp: return To1000KFormat(stat.MaxHp());
        case E_AbilityType::HPRegen: return To1000KFormat(stat.HPRegen());
        case E_AbilityType::AttackSpeed: return percent(stat.AtkSpdMult());
        case E_AbilityType::Crit_Rate: return percent(stat.CritRate());
        case E_AbilityType::Crit_Damage: return percent(stat.CritDamage());
        case E_AbilityType::DoubleAttack_Rate: return percent(stat.DoubleAttackRate());
        case E_AbilityType::TripleAttack_Rate: return percent(stat.TripleAttackRate());
        default: return std::nullopt;
    }
}

}  // namespace

void StatInfoForm::Init() {
    // A type missing from the table keeps the template's icon and label.
    if (const auto* ability = DataBase::Get<AbilityListElementInfo>(Enum::ToInt(_abilityType))) {
        IMG_Icon->SetSprite(CacheResourceManager::Instance().GetAbilityIcon(ability->IconName));
        _statLabel->SetText(ability->Title);
    }
}

void PlayerInfoPopupView::Init() {
    Hide();
    for (StatInfoForm* form : _statInfoForms) {
        form->Init();
    }
    Refresh();
    _closeBtn->OnClick += {this, &PlayerInfoPopupView::Hide};
    _dimmedBtn->OnClick += {this, &PlayerInfoPopupView::Hide};
}

void PlayerInfoPopupView::Release() {
    _closeBtn->OnClick -= {this, &PlayerInfoPopupView::Hide};
    _dimmedBtn->OnClick -= {this, &PlayerInfoPopupView::Hide};
}

void PlayerInfoPopupView::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    SetOpen(true);
    Refresh();
}

void PlayerInfoPopupView::SetOpen(bool open) {
    // Alpha alone would leave an invisible popup that still catches touches, so all three settings
    // change together.
    _canvasGroup->SetAlpha(open ? 1.0f : 0.0f);
    _canvasGroup->SetBlocksPointers(open);
    _canvasGroup->SetInteractable(open);
}

void PlayerInfoPopupView::Refresh() {
    _totalPowerTxt->SetText(Exrensions::To1000KFormat(TotalPowerManager::TotalPower()));
    for (StatInfoForm* form : _statInfoForms) {
        if (const auto figure = Figure(form->AbilityType(), Player::Instance()->OriginStat())) {
            form->SetValue(*figure);
        }
    }
}

}  // namespace Zentoria::UI
