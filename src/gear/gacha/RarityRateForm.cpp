/*
 * Fills one row of the odds table. `Init` ties the row to a rarity, and `SetRateData` then looks
 * that rarity up in two rate groups, one for each column.
 */
#include "gear/gacha/RarityRateForm.h"

#include "data/statics/GachaRateData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "gear/forms/WeaponLabels.h"
#include "runtime/SO_ConfigData.h"

namespace Zentoria::ForWeapon {

void RarityRateForm::Init(E_Rarity rarity) {
    _rarity = rarity;
    WeaponLabels::ShowRarity(*IMG_Grade, rarity);
    IMG_Bg->SetColor(SO_ConfigData::Instance().GetColorByRarity(rarity));
    GO_LevelUpFx->SetActive(false);
}

void RarityRateForm::SetRateData(int curGroupId, int nextGroupId, bool isLevelUp) {
    ShowRate(_current, curGroupId);
    ShowRate(_next, nextGroupId);
    // Off first, so that a refresh without a level-up also clears an effect left on by an earlier
    // one.
    GO_LevelUpFx->SetActive(false);
    if (isLevelUp) {
        GO_LevelUpFx->SetActive(true);
        _animator->Play("SmithyLevelUp");
    }
}

void RarityRateForm::ShowRate(const Column& column, int groupId) const {
    const GachaRateData::GroupRates* rates = GachaRateData::GetGroupRateDatas(groupId);
    // An unknown group and a group without this rarity both end as null, and so both show the
    // lock.
    const GachaRateData* row = rates != nullptr ? rates->ValueOr(_rarity) : nullptr;
    column.TMP_Rate->GetNode().SetActive(row != nullptr);
    column.IMG_Lock->GetNode().SetActive(row == nullptr);
    if (row != nullptr) {
        column.TMP_Rate->SetText(fmt::format("{0}%", Strings::General(row->RatePercent())));
    }
}

}  // namespace Zentoria::ForWeapon
