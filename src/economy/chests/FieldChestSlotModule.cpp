/*
 * Runs the row of chest slots: it opens and locks them, hands each its chest, lays them out and
 * passes their ready events on to its own listeners. Chests and slots are matched by index, so the
 * order of _chestSlots must agree with SlotIndex.
 */
#include "economy/chests/FieldChestSlotModule.h"

namespace Zentoria::ForBuilding {

void FieldChestSlotModule::Init(int unlockedCount, const ChestList& chestStatusList) {
    for (FieldChestSlot* slot : _chestSlots) {
        slot->Init();
        // Hooked up before the slots are filled, because a chest whose time is already up reports
        // itself while its status is being set.
        slot->OnChestRevealReady += {this, [this](const ChestStatusPtr& chest) { OnChestRevealReady(chest); }};
    }
    UpdateAllChestSlots(unlockedCount, &chestStatusList);
}

void FieldChestSlotModule::Release() {
    for (FieldChestSlot* slot : _chestSlots) {
        slot->Release();
        slot->OnChestRevealReady.Clear();
    }
}

void FieldChestSlotModule::UpdateAllChestSlots(int unlockedCount, const ChestList* chestStatusList) {
    _unlockSlotCount = unlockedCount;
    for (int i = 0; i < std::ssize(_chestSlots); ++i) {
        FieldChestSlot& slot = *_chestSlots[i];
        slot.SetVisible(i < unlockedCount);
        if (i >= unlockedCount) {
            slot.ClearSlot();
        } else if (chestStatusList != nullptr) {
            // The list needs an entry for each open slot; a null entry leaves that slot empty.
            slot.SetChestStatus(chestStatusList->at(i));
        }
    }
    RefreshSlotPositions();
}

void FieldChestSlotModule::RefreshSlotPositions() {
    const int all = static_cast<int>(_chestSlots.size());
    // With a count of zero or less, all slots are laid out; a count above the number of slots is
    // cut to it.
    const int count = _unlockSlotCount > 0 ? std::min(_unlockSlotCount, all) : all;
    const int inFirstRow = count < 4 ? count : (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const bool first = i < inFirstRow;
        const int place = first ? i : i - inFirstRow;
        const int inRow = first ? inFirstRow : count - inFirstRow;
        // Centres each row on the pivot. Five slots split into 3 and 2; at a spacing of 0.5 the
        // first row stands at x -0.5, 0 and 0.5, the second at -0.25 and 0.25.
        const float x = (static_cast<float>(place) - static_cast<float>(inRow - 1) / 2.0f) * _horizontalSpacing;
        const Vec3 offset = first ? Vec3(x, 0.0f, 0.0f) : Vec3(x, _2ndLine_YOffeset, _verticalSpacing);
        _chestSlots[i]->GetNode().SetPosition(_TF_Pivot->Position() + offset);
    }
}

void FieldChestSlotModule::SyncAllChestRemainTime() {
    for (FieldChestSlot* slot : _chestSlots) {
        slot->SyncRemainTime();
    }
}

void FieldChestSlotModule::SyncChestAcquired(const ChestStatusPtr& chestStatus, Vec3 chestAcquirePos) {
    _chestSlots.at(chestStatus->SlotIndex)->AcquireChest(chestStatus, chestAcquirePos);
}

// Asks what the slots show at present, not the saved state.
bool FieldChestSlotModule::CheckRevealReadyChestExists() const {
    return std::ranges::any_of(_chestSlots, &FieldChestSlot::IsRevealReady);
}

}  // namespace Zentoria::ForBuilding
