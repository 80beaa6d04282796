#pragma once

#include <vector>

#include "economy/chests/FieldChestSlot.h"

namespace Zentoria::ForBuilding {

/// The chest store's yard: the open slots, in one row, or in two from four on.
class FieldChestSlotModule : public BehaviourBase {
public:
    Event<const ChestStatusPtr&> OnChestRevealReady;

    void Init(int unlockedCount, const ChestList& chestStatusList);
    void Release();

    /// Without a list the open slots keep their chests.
    void UpdateAllChestSlots(int unlockedCount, const ChestList* chestStatusList);
    void RefreshSlotPositions();

    void SyncMaxSlotCount(int count) { UpdateAllChestSlots(count, nullptr); }
    void SyncAllChestRemainTime();
    void SyncChestAcquired(const ChestStatusPtr& chestStatus, Vec3 chestAcquirePos);
    void SyncChestOpened(const ChestStatus& chestStatus) { _chestSlots.at(chestStatus.SlotIndex)->ClearSlot(); }
    bool CheckRevealReadyChestExists() const;

    // Set by the template.
    float _horizontalSpacing = 0.5f;
    float _verticalSpacing = 0.5f;    ///< How far the second row stands along z.
    float _2ndLine_YOffeset = -0.2f;  ///< And along y.
    Ref<Node> _TF_Pivot;              ///< The middle of the first row.
    std::vector<Ref<FieldChestSlot>> _chestSlots;

private:
    int _unlockSlotCount = -1;
};

}  // namespace Zentoria::ForBuilding
