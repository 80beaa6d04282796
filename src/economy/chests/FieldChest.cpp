/*
 * Builds chests from their data row and decides, at a touch, whether the hunter may lift one.
 */
#include "economy/chests/FieldChest.h"

#include "data/statics/ChestData.h"
#include "economy/chests/ChestManager.h"
#include "runtime/Exrensions.h"
#include "world/characters/player/Player.h"

namespace Zentoria::Chest {

FieldChest* FieldChest::Create(int chestID, Node& parent) {
    const ChestData* kind = ChestData::Get(chestID);
    // An unknown kind never reaches CreateItem, and dynamic_cast passes a null on, so either
    // failure ends in a null return.
    auto* chest = dynamic_cast<FieldChest*>(kind != nullptr ? CreateItem(E_EdibleItemType::FieldChest, kind->PrefabName)
                                                            : nullptr);
    if (chest != nullptr) {
        chest->GetNode().SetParent(&parent);
        Exrensions::ResetTRS(chest->GetNode());
    }
    return chest;
}

bool FieldChest::CheckEdible() {
    const bool carrying = Player::Instance()->IsCarryingChest();
    if (!carrying && !ChestManager::IsFullSlot()) {
        return true;
    }
    // Full hands are reported first, even when the slots are full too, so a refused touch gives
    // one reason.
    OnEatFailed(carrying ? E_ChestEatFailError::Error_AlreadyCarringChest
                         : E_ChestEatFailError::Error_FullSmithyChestSlot);
    PlayUneatableAnim();
    return false;
}

}  // namespace Zentoria::Chest
