#pragma once

#include "economy/chests/ChestManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "runtime/GameTimer.h"

namespace Zentoria::Chest {

/// One slot on the chest screen: empty, counting down, or a button that opens the chest.
class ChestRevealForm : public UIBase {
public:
    void Init();
    void Release();

    bool Visible() const { return GO_Visible->IsActiveSelf(); }
    void UpdateVisible(int unlockedCount) { GO_Visible->SetActive(_slotIndex < unlockedCount); }

    void SetData(ChestStatusPtr status);
    void SetEmptySlot() { SetData(nullptr); }
    void UpdateState();
    void CheckRevealCompleted();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    int _slotIndex = -1;
    Ref<Node> GO_Visible;
    Ref<Node> GO_Frame_Revealing;
    Ref<Node> GO_RemainTime;
    Ref<Image> IMG_Icon_Chest;
    Ref<Text> TMP_RemainTime;
    Ref<Text> TMP_Complete;
    Ref<Button> BTN_Frame_Completed;

private:
    void OnEnable() override;
    void Update() override;

    bool IsRevealing() const { return _chestStatus && _chestStatus->State == E_ChestOpenState::Revealing; }

    bool _isInit = false;
    ChestStatusPtr _chestStatus;
    GameTimer _revealTimer;
};

/// Would sell the next slot. Slots come with the store's levels instead, so nothing gives it a price and it stays
/// hidden.
class ChestSlotPurchaseButton : public UIBase {
public:
    void Init();
    void Release();

    bool Visible() const { return BTN_Purchase->GetNode().IsActiveSelf(); }
    void UpdateVisible(int unlockedCount);

    E_StackableItemType CostType = E_StackableItemType::Unknown;
    std::int64_t CostAmount = 999999;

    // Set by the template.
    int _slotIndex = -1;
    Ref<Button> BTN_Purchase;
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Price;

private:
    void OnEnable() override { RefreshCost(); }

    void RefreshCost();
};

}  // namespace Zentoria::Chest
