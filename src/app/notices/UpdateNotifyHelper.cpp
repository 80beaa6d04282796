/*
 * Shows an update popup whose template is named by a settings asset. `ShowPopup` gets the view
 * through `TryLoadView`, which goes from settings to path to template to node and stops with an
 * error at the first step that fails. A view once found is kept for later calls, and the visible
 * flag admits one popup at a time.
 */
#include "app/notices/UpdateNotifyHelper.h"

#include "engine/core/Resources.h"

namespace Quillfen::Core {

std::shared_ptr<UpdateNotifySettings> UpdateNotifySettings::Load() {
    return Resources::Load<UpdateNotifySettings>(SettingsPath);
}

void UpdateNotifyHelper::ShowPopup(Callback<EResult> onHideCallback) {
    if (IsVisiblePopup || !TryLoadView()) {
        // An open popup and a failed load give the same answer, so the caller can't tell them
        // apart from a player who declined.
        onHideCallback(EResult::NotNow);
        return;
    }
    IsVisiblePopup = true;
    _view->Show([onHideCallback = std::move(onHideCallback)](EResult result) {
        IsVisiblePopup = false;
        onHideCallback(result);
    });
}

void UpdateNotifyHelper::HidePopup() {
    // The exchange clears the flag and tells whether a popup was up, so a second call does
    // nothing. The flag is already down when the view's own close callback runs.
    if (std::exchange(IsVisiblePopup, false) && _view) {
        _view->Hide();
    }
}

bool UpdateNotifyHelper::TryLoadView() {
    if (_view) {
        return true;
    }
    const std::shared_ptr<UpdateNotifySettings> settings = UpdateNotifySettings::Load();
    if (!settings) {
        Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
        return false;
    }
    const std::string& path = settings->ViewTemplatePath();
    if (path.empty()) {
        Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
        return false;
    }
    const TemplatePtr view = Template::Load(path);
    if (!view) {
        Log::Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : {}", path);
        return false;
    }

    Node* node = nullptr;
    // A failure while the node is being built becomes a plain false, like the other failures.
    try {
        node = &view->Instantiate();
    } catch (const std::exception&) {
        Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : {}", path);
        return false;
    }
    // Looked up by interface, so a template may bring any view class that implements it.
    _view = node->Get<IUpdateNotifyPopupView>();
    if (!_view) {
        Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : {}",
                   path);
        return false;
    }
    node->KeepAcrossScenes();
    // Stays hidden until the view's `Show` is called.
    node->SetActive(false);
    return true;
}

}  // namespace Quillfen::Core
