/*
 * Creates the views from a fixed table, each under its canvas layer, and registers them by
 * concrete type. The templates that show, hide or fetch a view go through one lookup in that
 * registry, so Init must come before them. One view that fails to load is logged and skipped, and
 * the rest are still made.
 */
#include "runtime/views/ViewManager.h"

#include <array>

#include "app/BuildSetting.h"
#include "engine/ui/RectTransform.h"
#include "runtime/views/UIGroupManager.h"

namespace Zentoria::UI {

namespace {

struct Placement {
    // Serves as the template's file name: "MinimapView" loads "UI/Views/MinimapView".
    std::string_view view;
    UILayerType layer;
};

using enum UILayerType;

/// In the order they are made, which within a layer is the order they are drawn.
constexpr auto Views = std::to_array<Placement>({
    {"PlayerLowHPWarningView", RTF_BattleTop}, {"QuestPanelViewList", RTF_LobbyMain},
    {"MainPlayerEXPBarView", RTF_LobbyMain},   {"CargoMainView", RTF_LobbyMain},
    {"SkillCoolTimeViewList", RTF_LobbyMain},  {"StackableItemHudManager", RTF_LobbyMain},
    {"LobbySideMenuButtons", RTF_LobbyMain},   {"IngameRVView", RTF_LobbyMain},
    {"MinimapView", RTF_LobbyBottom},          {"AbilityPopupView", RTF_LobbyMiddle},
    {"WeaponGachaView", RTF_LobbyMiddle},      {"CostumeManagementView", RTF_LobbyMiddle},
    {"ChestManagementView", RTF_LobbyMiddle},  {"MainQuestView", RTF_LobbyMiddle},
    {"QuestPopupView", RTF_LobbyMiddle},       {"WeaponManagementView", RTF_LobbyMiddle},
    {"WeaponDetailView", RTF_LobbyMiddle},     {"SmithyUpgradePopup", RTF_LobbyMiddle},
    {"WeaponEquipmentView", RTF_LobbyMiddle},  {"WeaponDowngradeView", RTF_LobbyMiddle},
    {"WeaponRecycleView", RTF_LobbyMiddle},    {"PlayerInfoPopupView", RTF_LobbyMiddle},
    {"BuildingUpgradeView", RTF_LobbyMiddle},  {"WeaponAcquireView", RTF_LobbyTop},
    {"WeaponGachaSellPopup", RTF_LobbyTop},    {"DPSView", RTF_LobbyTop},
    {"ChestRewardView", RTF_FullScreenPopup},  {"ChestRewardListView", RTF_FullScreenPopup},
    {"TotalPowerToastView", RTF_ToastPopup},   {"InfoToastView", RTF_ToastPopup},
    {"SkillInfoToastView", RTF_ToastPopup},    {"TouchBlockView", RTF_TouchBlock},
});

}  // namespace

void ViewManager::Init() {
    const UIGroupManager& layers = UIGroupManager::Instance();
    for (const auto& [view, layer] : Views) {
        InitView(view, layers.GetLayerTransform(layer).GetNode());
    }
    // Made after the table, so it is drawn over the touch block view in the same layer.
    if (BuildSetting::IS_DEV()) {
        InitView("CheatView", layers.GetLayerTransform(RTF_TouchBlock).GetNode());
    }
}

void ViewManager::Release() {
    for (const auto& [type, view] : _dictViews) {
        view.BaseView->Release();
    }
    // From here HasView answers false until the views are made again.
    _dictViews.Clear();
}

void ViewManager::HideAll() {
    for (const auto& [type, view] : _dictViews) {
        view.BaseView->Hide();
    }
}

CanvasScaler& ViewManager::GetCanvasScaler() {
    return UIGroupManager::Instance().GetCanvasScaler();
}

void ViewManager::InitView(std::string_view typeName, Node& parent) {
    const std::string path = fmt::format("{}/{}", RESOURCE_PATH, typeName);
    const TemplatePtr origin = Template::Load(path);
    IViewBase* view = origin ? origin->Instantiate<IViewBase>(&parent) : nullptr;
    // A dynamic cast of null gives null, so the one check below covers a missing template, a
    // template without a view, and a view that is no UIBase.
    auto* ui = dynamic_cast<UIBase*>(view);
    if (ui == nullptr) {
        Log::Error("[{}] ({}) 경로에 프리팹 생성 실패!", typeName, path);
        return;
    }
    if (RectTransform* rect = ui->GetNode().GetRect()) {
        rect->Stretch();
    }
    view->Init();
    // Because the class is polymorphic, typeid gives the object's own class here, the same key
    // that ShowView<T> looks up. Asking by a base class finds nothing.
    _dictViews.Set(typeid(*view), {ui, view});
}

// On null the callers do nothing or return null. ShowView then drops its close callback without
// calling it, so a caller must not count on it.
const ViewBase* ViewManager::Find(const std::type_info& type) {
    const ViewBase* view = _dictViews.Find(type);
    if (view == nullptr) {
        Log::Error("[{}] 해당 프리팹 생성되지 않았습니다!", ShortTypeName(type));
    }
    return view;
}

}  // namespace Zentoria::UI
