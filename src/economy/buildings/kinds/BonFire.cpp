/*
 * Runs the home building from its level table, where the row of a level supplies the model and the
 * two rates shown to the player. Raising the level swaps the model, hands the new level to the
 * world and then has the player recompute his stats. The home place stays inactive until the
 * building is installed, and only then gets its range and the callbacks that open and close the
 * chest.
 */
#include "economy/buildings/kinds/BonFire.h"

#include "data/statics/BuildingBonFireData.h"
#include "economy/buildings/BuildingLevels.h"
#include "economy/interaction/HomePlace.h"
#include "engine/animation/Animator.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/CacheResourceManager.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForBuilding {

namespace {

// Rounds to the nearest whole percent, halves away from zero: a rate of 0.125 gives 13%.
std::string Percent(float rate) {
    return fmt::format("{}%", std::lround(rate * 100.0f));
}

}  // namespace

int BonFire::MaxLevel() const {
    return DataBase::GetCount<BuildingBonFireData>();
}

std::vector<BuildingUpgradeInfo> BonFire::GetUpgradeInfos(int curLevel) const {
    const BuildingBonFireData* current = BuildingBonFireData::Get(curLevel);
    const BuildingBonFireData* next = BuildingBonFireData::Get(NextLevel(curLevel));
    if (current == nullptr || next == nullptr) {
        return {};
    }
    const auto line = [&](std::string_view icon, float BuildingBonFireData::*rate) {
        std::string label = Percent(current->*rate);
        // When both lookups end at the same row there is no gain to show, and the current rate
        // stands alone.
        if (next != current) {
            label += "<size=22> </size>><size=26> </size>" + BuildingLevels::Improved(Percent(next->*rate));
        }
        return BuildingUpgradeInfo{CacheResourceManager::Instance().GetAbilityIcon(icon), label};
    };
    return {line("Icon_Attack", &BuildingBonFireData::IncreaseRateAttack),
            line("Icon_Health", &BuildingBonFireData::IncreaseRateHp)};
}

const std::vector<CurrencyInfo>* BonFire::GetUpgradeCostInfos(int curLevel) const {
    return BuildingLevels::CostAfter<BuildingBonFireData>(curLevel);
}

void BonFire::OnUpgradeLevel(int level) {
    // A level without a row changes nothing, so the world never hears of a level that has no
    // model.
    if (const BuildingBonFireData* row = BuildingBonFireData::Get(level)) {
        GenerateBuildingModel(row->PrefabName);
        WorldManager::Instance().SetBonfireLevel(level);
        Player::Instance()->RecalculateOriginStat();
        ReportLevel();
    }
}

void BonFire::OnInit() {
    _homePlace->GetNode().SetActive(IsInstalled());
}

void BonFire::OnRelease() {
    _homePlace->Release();
}

void BonFire::OnInstalled(bool /*isNewBuilding*/) {
    _homePlace->GetNode().SetActive(true);
    _homePlace->Init({this, &BonFire::OpenChestBox}, {this, &BonFire::CloseChestBox});
    OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenAbility);
    if (!OnBoardingManager::IsBoneFireUnlocked()) {
        OnBoardingManager::SetIsBoneFireUnlocked(true);
    }
    _homePlace->SetRange(C_HOMEPLACE_RANGE_AFTER_PURCHASE);
    // Asked for on each installation, and last, so that the unlock flag is already set.
    OnBoardingManager::ReserveSave();
}

void BonFire::OnClickUpgradeButton() {
    OpenUpgradeView();
    // The healing comes with opening the view, whether or not an upgrade is then bought.
    Player::Instance()->HealFullHp();
}

void BonFire::OpenChestBox() {
    _chestBoxAnim->Play("Box_Open");
}

void BonFire::CloseChestBox() {
    _chestBoxAnim->Play("Box_Close");
}

}  // namespace Zentoria::ForBuilding
