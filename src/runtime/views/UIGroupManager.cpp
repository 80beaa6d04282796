/*
 * Loads the canvas template, keeps its instance across scene changes, and destroys it on release.
 */
#include "runtime/views/UIGroupManager.h"

#include "engine/ui/Layout.h"

namespace Zentoria::UI {

void UIGroupManager::ForceRebuildLayoutImmediate() const {
    Layout::RebuildNow(GetLayerTransform(UILayerType::RTF_Root));
}

bool UIGroupManager::OnInit() {
    const TemplatePtr origin = Template::Load(ORIGIN_PATH);
    if (!origin) {
        Log::Error("[UIGroupManager - Instance] (ArcadeWorld/UI/UILayerGroup)에 원본 파일이 존재하지 않습니다.");
        return false;
    }
    _uiGroupManager = origin->Instantiate<UILayerGroup>();
    _uiGroupManager->GetNode().KeepAcrossScenes();
    // This fills the layer map, so it has to run before a layer is asked for, including by the
    // rebuild above.
    _uiGroupManager->Init();
    return true;
}

void UIGroupManager::OnRelease() {
    if (_uiGroupManager) {
        _uiGroupManager->Release();
        _uiGroupManager->GetNode().Destroy();
    }
}

}  // namespace Zentoria::UI
