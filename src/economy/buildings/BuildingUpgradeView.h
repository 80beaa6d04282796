#pragma once

#include <vector>

#include "economy/buildings/BuildingUpgradeViewHelper.h"

namespace Engine {
class Text;
}

namespace Zentoria::ForBuilding {

/// Shows what a building's next level brings and costs, and buys it. `datas`: the building's id (`int`).
class BuildingUpgradeView : public UIBase, public IViewBase {
public:
    void Init() override;
    void Release() override {}
    void Show(Callback<> onClose, ViewArgs datas) override;
    void Hide() override;

    void OnButtonEvent(Button& button) override;

    /// A list of `InfoPanel`s that are made from one template.
    struct Lines {
        TemplatePtr origin;
        Ref<Node> parent;
    };

    // Set by the template.
    Ref<Button> BTN_BgBlack;
    Ref<Button> BTN_Close;
    Ref<Button> BTN_Upgrade;
    Ref<Node> GO_CanUpgrade;
    Ref<Node> GO_CannotUpgrade;
    Ref<Node> GO_IsMax;
    Ref<Node> GO_IsNotMax;
    Ref<Node> GO_FrameBonfireLock;
    Ref<Text> TMP_BuildingName;
    Ref<Text> TMP_TitleLevel;
    Ref<Text> TMP_InfoLevel;
    Ref<Text> TMP_MaxReward;
    Ref<Text> TMP_Require;
    Ref<Text> TMP_Bonfire;
    Lines _upgradePanel;
    Lines _costPanel;

private:
    void RefreshView();
    Routine Co_PointAtButton();

    BuildingUpgradeViewHelper _controller;
    Callback<> _onClose;
    std::vector<Ref<Node>> _upgradePanels;
    std::vector<Ref<Node>> _costPanels;
};

}  // namespace Zentoria::ForBuilding
