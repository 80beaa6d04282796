/*
 * Moves what the hunter picks up into the cargo, and the cargo on to the inventory or back onto
 * the ground. The amounts live in UserCurrencyManager; the pile on his back is only a display, so
 * each way of emptying handles the pile and the amounts separately. A carried chest is held apart
 * from both, as an ID and an item that are set and cleared together. Journeys home end in
 * ArriveAt, which banks the cargo and places him, and the portal journey is split in two by its
 * state.
 */
#include "battle/BattleManager.h"
#include "data/currency/UserCurrencyManager.h"
#include "data/statics/SoundData.h"
#include "economy/chests/ChestManager.h"
#include "economy/interaction/EdibleItemBase.h"
#include "economy/stackables/StackPlace.h"
#include "economy/stackables/StackableItemHelper.h"
#include "engine/core/DateTime.h"
#include "foundation/flow/CoroutineHelper.h"
#include "gear/weapons/WeaponManager.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/GlobalEventManager.h"
#include "runtime/TimeManager.h"
#include "runtime/sound/SoundManager.h"
#include "world/characters/player/Player.h"
#include "world/world/WorldManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

namespace {

constexpr int StarterWeaponID = 1001;
constexpr float CarriedChestScale = 0.8f;
constexpr float HealVolume = 0.4f;
// Seconds.
constexpr float ItemGetPose = 0.9f;
constexpr float UnloadAfterArrival = 1.1f;
// Only an upper limit, since ExitHomePortal ends the stop motion itself.
constexpr float PortalStopMotion = 1.0f;

/// The number of pickups in which one kind of cargo is spilled.
std::int64_t SpillPieceCount(E_StackableItemType type, std::int64_t amount) {
    // Small amounts spill one by one, so 3 gives three pickups, and zero gives none and never
    // reaches the division in the caller. The counts below never exceed the amount, so each pickup
    // holds at least one.
    if (amount < 5) {
        return amount;
    }
    if (type == E_StackableItemType::Stackable_Gold) {
        // 19 gold makes 5 pickups, 20 to 299 make 20, and 300 or more make 30.
        return amount < 20 ? 5 : (amount < 300 ? 20 : 30);
    }
    return amount < 10 ? 5 : 10;
}

}  // namespace

bool Player::TryAbsorbingStackableItem(StackableItemBase& item) {
    // Checked before anything changes, so a refused item leaves both cargo and pile as they were.
    if (!StackableItemHelper::IsPreciousItem(item.ItemType()) && UserCurrencyManager::CheckCargoMaxed()) {
        return false;
    }
    UserCurrencyManager::AddStackableItem_Cargo(item.ItemType(), item.Amount());
    if (_isStacking) {
        // The result is ignored on purpose of the count: the amount is already in the cargo,
        // whether or not the pile takes the item.
        _stackPlace->TryPush(&item);
    }
    OnBoardingManager::Instance().TryOpenContents(E_OpenContentsType::OpenCargo);
    return true;
}

void Player::EatItem(E_EdibleItemType itemType, const EdibleItemParam* param) {
    if (itemType == E_EdibleItemType::FieldWeapon) {
        const auto* weapon = dynamic_cast<const FieldWeaponParam*>(param);
        // A missing or mismatched parameter is no error here; he gets the starter weapon instead.
        TakeFieldWeapon(weapon != nullptr ? weapon->WeaponID : StarterWeaponID);
    } else if (itemType == E_EdibleItemType::FieldChest && !ChestManager::IsFullSlot()) {
        // With full chest slots this branch is not reached, and the chest is passed over without a
        // message.
        if (const auto* chest = dynamic_cast<const FieldChestParam*>(param)) {
            PickUpChest(chest->ChestID, *chest->EdibleItemMono);
        } else {
            Log::Error("[Player] 상자 획득 에러! 상자에서 넘어온 Param이 FieldChestParam 가 아닙니다.");
        }
    }
}

void Player::TakeFieldWeapon(int weaponID) {
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(weaponID, false, false));
    OnBoardingManager::SetIsDaggerEat(true);
    OnBoardingManager::ChangeStepIf(E_TutoProgress::EquipInitialSword, E_TutoProgress::InitialSwordEquipped);
    CoroutineHelper::WaitAndAction(
        ItemGetPose, [] { GlobalEventManager::AddEventCount(E_GlobalEventType::Guide_AcquireTutoDagger); });
    // The pose comes last because EquipWeaponTask ends his current state, which would cut short a
    // pose begun earlier.
    ChangeState(E_UnitState::ItemGet);
}

void Player::SpitOutAndClear_AllCargoItem() {
    DiscardStack();
    // A copy, so the loop does not depend on the live cargo, which is emptied only after
    // everything has been spilled.
    const ItemAmounts cargo = UserCurrencyManager::CargoItemList();
    for (const auto& [type, amount] : cargo) {
        const std::int64_t pieces = SpillPieceCount(type, amount);
        for (std::int64_t piece = 1; piece <= pieces; ++piece) {
            // The last pickup takes the remainder, so nothing is lost in the division: 47 gold in
            // 20 pieces gives 19 of 2 and one of 9.
            const std::int64_t share = amount / pieces + (piece == pieces ? amount % pieces : 0);
            StackableItemHelper::SpitOutFromHarvestableObject(type, share, 1, Position());
        }
    }
    UserCurrencyManager::ClearAllStackableItem_Cargo();
}

void Player::DiscardStack() {
    // Clears the display only; callers must bank or clear the amounts themselves.
    _stackPlace->ReturnAll();
}

void Player::PickUpChest(int chestID, EdibleItemBase& Chest_EdibleItem) {
    // He carries one chest at a time, and a second one leaves the first untouched.
    if (IsCarryingChest()) {
        return;
    }
    ExitBattle();
    // Before the chest is his, or this very change would drop it.
    ChangeState(E_UnitState::Carry);

    _carryingChestID = chestID;
    _carryingChest_EdibleItem = Chest_EdibleItem;
    Chest_EdibleItem.SetInteractable(false);
    Node& chest = Chest_EdibleItem.GetNode();
    // Parented first, because the pose that follows is relative to the carrying point of the
    // current skin.
    chest.SetParent(&_skin->TF_Carry());
    chest.SetLocalPose({}, Math::Identity, Vec3(CarriedChestScale));
    OnBoardingManager::ChangeStepIf(E_TutoProgress::PickUpChest, E_TutoProgress::ChestPickedUp);
}

void Player::DropChest() {
    _carryingChestID = NoChest;
    // The field is emptied as the item is taken out, so a repeated call, or one without a chest,
    // throws nothing.
    if (EdibleItemBase* item = std::exchange(_carryingChest_EdibleItem, nullptr)) {
        Node& chest = item->GetNode();
        // Off his body, the chest no longer follows him; its rotation and the carrying scale of
        // 0.8 are undone as well.
        chest.SetParent(BattleManager::TF_Layer_Effect);
        chest.SetRotation(Math::Identity);
        chest.SetLocalScale(1.0f);
        // It lands at the height that it starts from, and at that of his head he could not reach it.
        item->SpitOut(Position(), 1.0f);
    }
}

void Player::AcquireChest_HomePlace() {
    if (!IsCarryingChest()) {
        return;
    }
    if (const EdibleItemBase* item = std::exchange(_carryingChest_EdibleItem, nullptr)) {
        item->GetNode().Destroy();
    }
    // The ID is handed over before it is reset, and both chest fields are empty before the state
    // ends, since a change of state drops a chest he still carries.
    ChestManager::AcquireChest(_carryingChestID);
    _carryingChestID = NoChest;
    TerminateState();
}

void Player::EnterHome(Node& tf_HomeChest) {
    if (_isStacking) {
        ClearCargo_StackingMode(tf_HomeChest);
    } else {
        UserCurrencyManager::ClearCargoToInventory();
    }
    HealFullHp();
    CreateEffect("FX_Heal");
    GlobalEventManager::AddEventCount(E_GlobalEventType::EmptyCargo);
    SoundManager::PlaySfx(SoundData::Heal_0, HealVolume);
}

void Player::ClearCargo_StackingMode(Node& tf_PopDest) {
    // The pile is only a picture: the cargo may hold more, or less, than it shows.
    _stackPlace->PopAll_ToInventoryPlace(tf_PopDest);
    UserCurrencyManager::ClearCargoToInventory();
}

void Player::ReturnHome() {
    ArriveAt(WorldManager::Instance().RebirthPosition());
}

void Player::EnterHomePortal() {
    // A second call during the journey would restart the stop motion and the state.
    if (CurrentStateKey() == E_UnitState::EnterHomePortal) {
        return;
    }
    // Must run while the group is still set, because it hides that group's range sprite; clearing
    // the group first would leave the sprite showing.
    ExitAutoMode();
    _curEnteringSpawnGroup = nullptr;
    UserCurrencyManager::SetLastEnterPortalTimeTick(DateTime::Now().ticks);
    TimeManager::StartStopMotion(PortalStopMotion);
    ChangeState(E_UnitState::EnterHomePortal);
}

void Player::ExitHomePortal() {
    // He is moved while the stop motion may still hold, and leaves the portal state only once he
    // is in place.
    ReturnToPortal();
    TimeManager::EndStopMotion();
    ChangeState(E_UnitState::ExitPortal);
}

void Player::ReturnToPortal() {
    ResetFullHp();
    // The world must already have its portal, as the pointer is used unchecked.
    ArriveAt(WorldManager::Instance().TF_Portal()->Position());
}

void Player::ArriveAt(Vec3 position) {
    // The pile vanishes at once instead of flying to a chest as in EnterHome.
    DiscardStack();
    UserCurrencyManager::ClearCargoToInventory(UnloadAfterArrival);
    ForceMove(position);
    FaceTheCamera();
}

void Player::FirstGameStartSetting() {
    ChangeState(E_UnitState::StandUp);
    ForceMove(WorldManager::Instance().TF_Start()->Position());
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
