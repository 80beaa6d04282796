/*
 * Connects the chest store building to ChestManager and to the module that shows the chests on it.
 * OnUpgradeLevel turns a level's table row into a model and a slot count. OnInstalled fills the
 * module and subscribes to the manager's events, whose handlers keep module, ready sign and
 * interaction range in step; OnRelease undoes the subscriptions. Entering the range opens the
 * management screen, and OnScreenClosed brings the lobby back when that screen closes.
 */
#include "economy/chests/ChestStore.h"

#include "data/statics/BuildingChestStoreData.h"
#include "economy/buildings/BuildingInteractionForm.h"
#include "economy/buildings/BuildingLevels.h"
#include "economy/chests/FieldChestSlotModule.h"
#include "economy/interaction/BuildingPlace.h"
#include "economy/interaction/InteractionPlace.h"
#include "meta/lobby/LobbySideMenuButtons.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/Exrensions.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/views/ViewManager.h"
#include "world/characters/body/CharacterSkin.h"
#include "world/characters/player/Player.h"

namespace Zentoria::ForBuilding {

// The number of rows serves as the highest level, which holds as long as the levels run from 1
// without a gap.
int ChestStore::MaxLevel() const {
    return DataBase::GetCount<BuildingChestStoreData>();
}

int ChestStore::GetLimitMaxLevel() const {
    return BuildingLevels::LimitByBonfire<BuildingChestStoreData>();
}

std::vector<BuildingUpgradeInfo> ChestStore::GetUpgradeInfos(int curLevel) const {
    const auto* current = DataBase::Get<BuildingChestStoreData>(curLevel);
    const auto* next = DataBase::Get<BuildingChestStoreData>(NextLevel(curLevel));
    if (current == nullptr || next == nullptr) {
        return {};
    }
    // When NextLevel gives the same level again, both pointers are the same row and just its slot
    // count is shown, for example "5". Otherwise the text is a step between the two rows' counts,
    // such as from 2 to 3.
    return {{Sprite::Load("Quest/Icon/Chest_SlotOpen"),
             next == current ? std::to_string(current->UnlockCount)
                             : BuildingLevels::Step(current->UnlockCount, next->UnlockCount)}};
}

const std::vector<CurrencyInfo>* ChestStore::GetUpgradeCostInfos(int curLevel) const {
    return BuildingLevels::CostAfter<BuildingChestStoreData>(curLevel);
}

// A level without a table row is logged but changes neither the model nor the slots, and is not
// reported.
void ChestStore::OnUpgradeLevel(int level) {
    Log::Info("[building]{0} level({1})", "ChestStore", level);
    if (const auto* row = DataBase::Get<BuildingChestStoreData>(level)) {
        GenerateBuildingModel(row->PrefabName);
        ChestManager::SetUnlockChestSlotCount(row->UnlockCount);
        ReportLevel();
    }
}

void ChestStore::InsertBox() {
    Player::Instance()->AcquireChest_HomePlace();
}

// Works the sign out from the module's present chests instead of switching it, so repeated calls
// do no harm.
void ChestStore::CheckBoxRevealReady() {
    if (_chestSlotModule->CheckRevealReadyChestExists()) {
        ShowCompletedUI();
    } else {
        HideCompletedUI();
    }
}

// From 4 slots on, the range is set to a fixed depth; with 3 or fewer it stays where it was. The
// value is absolute, so calling this again does not push it further.
void ChestStore::RecalculateInteractionPlacePosition(int unlockedSlotCount) {
    constexpr int slotsForTwoRows = 4;
    constexpr float depthBeyondTwoRows = 3.86f;
    if (unlockedSlotCount >= slotsForTwoRows) {
        Exrensions::SetLocalZ(BuildingRange().GetNode(), depthBeyondTwoRows);
    }
}

void ChestStore::OnInit() {
    _chestSlotModule->GetNode().SetActive(false);
    CheckBoxRevealReady();
    RecalculateInteractionPlacePosition(ChestManager::UnlockedSlotCount());
}

// Mirrors OnInstalled, where the subscriptions are made, hence the check. The manager's events are
// static and can outlive this building, so a handler left behind would point to a dead object. The
// module is released last, when events no longer lead to it.
void ChestStore::OnRelease() {
    if (IsInstalled()) {
        _chestSlotModule->OnChestRevealReady -= {this, &ChestStore::OnChestRevealReady};
        ChestManager::OnChestAcquired -= {this, &ChestStore::OnChestAcquired};
        ChestManager::OnChestOpened -= {this, &ChestStore::OnChestOpened};
        ChestManager::OnChangeMaxSlotCount -= {this, &ChestStore::OnChangeMaxSlotCount};
        _chestSlotModule->Release();
    }
}

void ChestStore::OnInstalled(bool /*isNewBuilding*/) {
    // ChestSpawner::Co_Register waits for this content to be open, so the spawners register only
    // after it.
    OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenWeaponInventory);
    _interactionPlace_InsertBox->GetNode().SetActive(IsInstalled());
    _interactionPlace_InsertBox->Init({this, &ChestStore::InsertBox});

    _chestSlotModule->GetNode().SetActive(true);
    // The module starts from the slots as they are now; the events subscribed to below then bring
    // it just the changes.
    _chestSlotModule->Init(ChestManager::UnlockedSlotCount(), ChestManager::OwnChestList());
    _chestSlotModule->OnChestRevealReady += {this, &ChestStore::OnChestRevealReady};
    ChestManager::OnChestAcquired += {this, &ChestStore::OnChestAcquired};
    ChestManager::OnChestOpened += {this, &ChestStore::OnChestOpened};
    ChestManager::OnChangeMaxSlotCount += {this, &ChestStore::OnChangeMaxSlotCount};

    if (!OnBoardingManager::Feature_ChestSpawn()) {
        OnBoardingManager::SetFeature_ChestSpawn(true);
    }
    CheckBoxRevealReady();
}

// During the three tutorial steps listed, entering the range opens nothing. Otherwise the lobby's
// controls give way to the screen, and the module's remaining times are synced before it appears.
void ChestStore::OnEnterBuildingRange() {
    using enum E_TutoProgress;
    if (const E_TutoProgress step = OnBoardingManager::CurrentStep();
        step == PurchaseKeyHouse || step == KeyHouseBuilt || step == PickUpChest) {
        return;
    }
    UpgradePanel().Hide();
    CameraManager::ZoomInBuilding(&GetNode());
    ViewManager::HideView<LobbySideMenuButtons>();
    _chestSlotModule->SyncAllChestRemainTime();
    ChestManager::ShowManagementView({this, &ChestStore::OnScreenClosed});
}

// Can run without the screen having been opened, since OnEnterBuildingRange may return early. The
// side menu and the upgrade panel are brought back in OnScreenClosed, not here.
void ChestStore::OnExitBuildingRange() {
    CameraManager::SetCamera_InitState();
    ChestManager::HideManagementView();
    Player::Instance()->TerminateState();
}

// Passes on where the player's carry node is, along with the chest. A new chest starts out
// revealing, so the ready sign needs no check.
void ChestStore::OnChestAcquired(const ChestStatusPtr& chestStatus) {
    _chestSlotModule->SyncChestAcquired(chestStatus, Player::Instance()->Skin().TF_Carry().Position());
}

void ChestStore::OnChestOpened(const ChestStatusPtr& chestStatus) {
    // The module has to hear of the opened chest before the check, or that chest could still count
    // as ready. Another ready chest keeps the sign up.
    _chestSlotModule->SyncChestOpened(*chestStatus);
    CheckBoxRevealReady();
}

void ChestStore::OnChangeMaxSlotCount(int unlockedSlotCount) {
    _chestSlotModule->SyncMaxSlotCount(unlockedSlotCount);
    RecalculateInteractionPlacePosition(unlockedSlotCount);
}

void ChestStore::OnScreenClosed() {
    ViewManager::ShowView<LobbySideMenuButtons>();
    OnExitBuildingRange();
    UpgradePanel().Show();
}

}  // namespace Zentoria::ForBuilding
