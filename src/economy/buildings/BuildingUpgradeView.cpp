/*
 * Draws the upgrade window for one building and passes taps on to its helper, which holds the
 * building and decides what is allowed. Show hands the id to the helper, fills the window and
 * starts a routine that places the toast and the guide arrow. After a successful upgrade the whole
 * window is refreshed, so texts, costs and locks all follow the new level.
 */
#include "economy/buildings/BuildingUpgradeView.h"

#include "engine/ui/Button.h"
#include "foundation/math/ColorExtensions.h"
#include "runtime/NumberFormat.h"
#include "runtime/SO_ConfigData.h"
#include "runtime/widgets/InfoPanel.h"

namespace Zentoria::ForBuilding {

namespace {

void ClearLines(std::vector<Ref<Node>>& shown) {
    for (const Ref<Node>& line : shown) {
        line->Destroy();
    }
    // The references must go too, or the next refresh would destroy the same nodes again.
    shown.clear();
}

Node& AddLine(const BuildingUpgradeView::Lines& lines, SpritePtr icon, std::string_view label) {
    InfoPanel& panel = *lines.origin->Instantiate<InfoPanel>(lines.parent);
    panel.SetInfo(std::move(icon), label);
    return panel.GetNode();
}

std::string CostLabel(std::int64_t owned, std::int64_t price) {
    // Having exactly the price is enough: 5 of 5 is white, 4 of 5 is red.
    const Color color = owned < price ? SO_ConfigData::Instance().Color_RedError : Color::White();
    return fmt::format("<color=#{}>{}/{}</color>", ColorExtensions::ToHexRGB(color), Exrensions::To1000KFormat(owned),
                       Exrensions::To1000KFormat(price));
}

}  // namespace

void BuildingUpgradeView::Init() {
    GetNode().SetActive(false);
}

void BuildingUpgradeView::Show(Callback<> onClose, ViewArgs datas) {
    // With bad arguments the window stays as it was and onClose is dropped without being called.
    if (!_controller.TryShow(datas)) {
        return;
    }
    _onClose = std::move(onClose);
    GetNode().SetActive(true);
    RefreshView();
    StartRoutine(Co_PointAtButton());
}

void BuildingUpgradeView::Hide() {
    _controller.Hide();
    GetNode().SetActive(false);
    BuildingUpgradeViewHelper::ShowLobbyButtonViewOnboarding();
    // Empties _onClose before calling it, so a callback that opens this window again can store a
    // new one without losing it.
    std::exchange(_onClose, {})();
}

void BuildingUpgradeView::OnButtonEvent(Button& button) {
    if (&button == BTN_Close) {
        // A refused upgrade skips the refresh, since nothing changed; the helper has already shown
        // the reason as a toast.
        Hide();
    } else if (&button == BTN_Upgrade && _controller.TryUpgradeBuilding()) {
        RefreshView();
    }
}

Routine BuildingUpgradeView::Co_PointAtButton() {
    co_await NextFrame();  // For the layout.
    _controller.SetInfoToastPosition(GO_CannotUpgrade->Position());
    _controller.SetOnboardingUIArrow(BTN_Upgrade->GetNode().Position());
}

void BuildingUpgradeView::RefreshView() {
    const int level = _controller.GetCurLevel();
    TMP_BuildingName->SetText(_controller.GetName());
    TMP_TitleLevel->SetText(fmt::format("Lv{}", level));
    TMP_InfoLevel->SetText(fmt::format("等级 {}/{}", level, _controller.GetMaxLevel()));

    ClearLines(_upgradePanels);
    for (const BuildingUpgradeInfo& info : _controller.TryGetBuildingUpgradeInfos()) {
        _upgradePanels.emplace_back(AddLine(_upgradePanel, info.Icon, info.Label));
    }
    ClearLines(_costPanels);
    // There is no price at the top level, so the cost list then stays empty.
    if (const std::vector<CurrencyInfo>* costs = _controller.TryGetCurrencyInfos()) {
        for (const auto& [type, price] : *costs) {
            _costPanels.emplace_back(AddLine(_costPanel, _controller.GetStackableIcon(type),
                                             CostLabel(_controller.GetCurrencyAmount(type), price)));
        }
    }

    const bool canUpgrade = _controller.CanUpgrade();
    const bool isMax = _controller.IsMaxLevel();
    GO_CanUpgrade->SetActive(canUpgrade);
    GO_CannotUpgrade->SetActive(!canUpgrade);
    GO_IsMax->SetActive(isMax);
    GO_IsNotMax->SetActive(!isMax);
    // The lock is only about the bonfire: it shows at level 3 with a limit of 3, but not when
    // materials alone are short.
    GO_FrameBonfireLock->SetActive(!isMax && !_controller.IsUnderTechLevelLimit());
    // Names the next bonfire level, so a bonfire at 2 gives LV3.
    TMP_Bonfire->SetText(fmt::format("营地 LV{}", BuildingUpgradeViewHelper::BonfireLevel() + 1));
}

}  // namespace Zentoria::ForBuilding
