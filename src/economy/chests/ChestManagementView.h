#pragma once

#include "economy/chests/ChestManager.h"
#include "runtime/views/IViewBase.h"

namespace Zentoria::Chest {

class ChestMiniShopView;
class ChestRevealForm;
class ChestSlotPurchaseButton;

/// The chest store's screen: its slots and a small shop. `Show` takes the manager's `const ChestList*`.
class ChestManagementView : public UIBase, public IViewBase, public IChestStatusView {
public:
    void Init() override;
    void Release() override;
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    /// First completes the chests whose time is up.
    void RefreshUI(const ChestList& list);
    void UpdateAllChests(const ChestList& list) { RefreshUI(list); }

    std::string_view PopupName() const override { return GetNode().Name(); }
    void OnAcquiredChest(const ChestStatusPtr& status) override;
    void OnRevealStarted(const ChestStatusPtr& status) override { UpdateForm(*status); }
    void OnRevealCompleted(const ChestStatusPtr& status) override { UpdateForm(*status); }

    void OnButtonEvent(Button& /*close*/) override { Hide(); }

    // Set by the template.
    Ref<RectTransform> _rectMain;
    Ref<Button> BTN_Close;
    Ref<ChestMiniShopView> _chestMiniShopView;
    Ref<Node> _chestRevealFormContainer;
    std::vector<Ref<ChestRevealForm>> _chestRevealFormList;  ///< By slot.
    Ref<Node> _chestSlotPurchaseSlotContainer;
    std::vector<Ref<ChestSlotPurchaseButton>> _chestSlotPurchaseSlotList;

private:
    void OnPause(bool paused) override;

    void UpdateForm(const ChestStatus& status);
    Routine Co_ShowOnboarding();

    const ChestList* _curChestStatusList = nullptr;
    Event<> OnClose;
};

}  // namespace Zentoria::Chest
