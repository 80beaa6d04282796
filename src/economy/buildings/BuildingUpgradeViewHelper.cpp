/*
 * Answers the upgrade window's questions about one building and carries out the purchase. TryShow
 * must succeed first, as it looks up the controller, the scene object and the table row that the
 * other methods read; most getters fall back to a default when one is null. Refusal is the single
 * rule for whether an upgrade may happen: CanUpgrade uses it for display and TryUpgradeBuilding
 * asks it again before paying.
 */
#include "economy/buildings/BuildingUpgradeViewHelper.h"

#include "data/currency/UserCurrencyManager.h"
#include "data/statics/BuildingData.h"
#include "economy/buildings/BuildingBase.h"
#include "economy/buildings/BuildingController.h"
#include "meta/lobby/InfoToastView.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "meta/tutorial/OnBoardingUIArrow.h"
#include "runtime/CacheResourceManager.h"
#include "runtime/sound/SoundManager.h"
#include "runtime/views/ViewManager.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ForBuilding {

namespace {

// Reported when there is no controller. The level then reads 0, and since 0 is below 999 the
// building does not pass for maxed.
constexpr int UnknownMaxLevel = 999;

}  // namespace

bool BuildingUpgradeViewHelper::TryShow(ViewArgs datas) {
    const int* id = datas.Get<int>(0);
    // Wants exactly one argument, an int. On failure the fields keep the building of the last
    // successful call.
    if (datas.Count() != 1 || id == nullptr) {
        Log::Error("[{}]Show 인자 전달 실패 length({})", "BuildingUpgradeView", datas.Count());
        return false;
    }
    _buildingId = *id;
    _buildingController = WorldManager::Instance().GetBuildingController(_buildingId);
    _buildingBase = WorldManager::Instance().TryGetBuildingObject(_buildingId);
    _buildingData = BuildingData::Get(_buildingId);
    return true;
}

void BuildingUpgradeViewHelper::Hide() {
    if (IsBeingTaught()) {
        OnBoardingManager::Instance().HideUIArrow();
    }
}

std::string BuildingUpgradeViewHelper::GetName() const {
    return _buildingData != nullptr && !_buildingData->Name.empty() ? _buildingData->Name : "None Data";
}

int BuildingUpgradeViewHelper::GetCurLevel() const {
    return _buildingController ? _buildingController->CurLevel() : 0;
}

int BuildingUpgradeViewHelper::GetMaxLevel() const {
    return _buildingController ? _buildingController->MaxLevel() : UnknownMaxLevel;
}

bool BuildingUpgradeViewHelper::IsMaxLevel() const {
    return GetCurLevel() >= GetMaxLevel();
}

bool BuildingUpgradeViewHelper::IsUnderTechLevelLimit() const {
    // The limit is itself a level that may be reached: with a limit of 4, level 3 can go up and
    // level 4 cannot.
    return _buildingBase && GetCurLevel() < _buildingBase->GetLimitMaxLevel();
}

int BuildingUpgradeViewHelper::BonfireLevel() {
    return WorldManager::Instance().BonfireLevel();
}

std::vector<BuildingUpgradeInfo> BuildingUpgradeViewHelper::TryGetBuildingUpgradeInfos() const {
    return _buildingBase ? _buildingBase->GetUpgradeInfos(GetCurLevel()) : std::vector<BuildingUpgradeInfo>();
}

const std::vector<CurrencyInfo>* BuildingUpgradeViewHelper::TryGetCurrencyInfos() const {
    // Gives the price of the step from the current level to the next, so the answer changes as
    // soon as the level does.
    return _buildingBase && !IsMaxLevel() ? _buildingBase->GetUpgradeCostInfos(GetCurLevel()) : nullptr;
}

// The views ask these of the helper that they are given, so they stay members.
// NOLINTBEGIN(readability-convert-member-functions-to-static)
std::int64_t BuildingUpgradeViewHelper::GetCurrencyAmount(E_StackableItemType type) const {
    return UserCurrencyManager::GetStackableItemAmount(type);
}

SpritePtr BuildingUpgradeViewHelper::GetStackableIcon(E_StackableItemType type) const {
    return CacheResourceManager::Instance().GetCurrencyIcon(type);
}
// NOLINTEND(readability-convert-member-functions-to-static)

std::string_view BuildingUpgradeViewHelper::Refusal() const {
    // The order picks the message. At the top level the bonfire check could fail as well, and
    // asking for a higher bonfire would mislead the player.
    if (IsMaxLevel()) {
        return "Reached Max Level!";
    }
    if (!IsUnderTechLevelLimit()) {
        return "Need higher Bonfire level!";
    }
    const std::vector<CurrencyInfo>* costs = TryGetCurrencyInfos();
    if (costs == nullptr) {
        return "Didn't have Currency Type!";
    }
    // Checks every kind before anything is paid, so a shortage of the second material does not
    // cost the player the first. An empty price list counts as affordable.
    const bool isAffordable = std::ranges::all_of(*costs, [](const CurrencyInfo& cost) {
        return UserCurrencyManager::CheckStackableItemEnough(cost.CostType, cost.Amount);
    });
    // Empty text means the upgrade is allowed; CanUpgrade and TryUpgradeBuilding both test for
    // that.
    return isAffordable ? "" : "Need More Materials!";
}

bool BuildingUpgradeViewHelper::CanUpgrade() const {
    return Refusal().empty();
}

bool BuildingUpgradeViewHelper::TryUpgradeBuilding() {
    // Asked afresh at the tap, because the wallet may have changed since the window was last
    // drawn.
    if (const std::string_view refusal = Refusal(); !refusal.empty()) {
        InfoToastView::Pop(refusal, _infoToastPosition);
        return false;
    }
    // Refusal has just ruled out a null price list. Pay before raising the level, or the loop
    // would charge for the level after the one being bought.
    for (const CurrencyInfo& cost : *TryGetCurrencyInfos()) {
        UserCurrencyManager::TryPayStackableItem(cost.CostType, cost.Amount);
    }
    SoundManager::PlaySfx("Success", 0.5f);
    _buildingController->SetBuildingLevel(GetCurLevel() + 1);
    _buildingController->OnUpgradeLevel(true);
    return true;
}

void BuildingUpgradeViewHelper::SetOnboardingUIArrow(Vec3 position) {
    OnBoardingManager& onBoarding = OnBoardingManager::Instance();
    // Clears the arrow first, so one left from elsewhere does not stay when this building is not
    // the one being taught.
    onBoarding.HideUIArrow();
    if (IsBeingTaught()) {
        onBoarding.SetUIArrow(OnBoardingManager::TutoProgress(), position);
    }
    if (OnBoardingUIArrow* arrow = onBoarding.ArrowUI()) {
        // Half a turn about the z axis, applied whenever an arrow exists, even outside the
        // tutorial step.
        arrow->SetRotation({0.0f, 0.0f, 180.0f});
    }
}

void BuildingUpgradeViewHelper::ShowLobbyButtonViewOnboarding() {
    ViewManager::GetView<LobbySideMenuButtons>()->ShowOnboarding();
}

bool BuildingUpgradeViewHelper::IsBeingTaught() const {
    // The building names the step that teaches its upgrade; without a building the answer is false
    // and the arrow is left alone in Hide.
    return _buildingBase && _buildingBase->UpgradeTutoProgress() == OnBoardingManager::TutoProgress();
}

}  // namespace Zentoria::ForBuilding
