/*
 * Shows the one update popup and passes its result to the caller, creating the view on first need
 * and reusing it afterwards. A refused request is answered at once through the same callback.
 */
#include "app/notices/AppUpdateNotifyManager.h"

#include "app/notices/AppUpdateNotifyPopupView.h"

namespace Quillfen::Core::AppUpdateNotify {

void AppUpdateNotifyManager::ShowPopup(Callback<EResult> onHideCallback) {
    if (IsVisiblePopup || !CreateView()) {
        // The flag is still unchanged here, so it tells which of the two tests failed.
        onHideCallback(IsVisiblePopup ? EResult::AlreadyShowing : EResult::FailedToShow);
        return;
    }
    IsVisiblePopup = true;
    _view->Show([onHideCallback = std::move(onHideCallback)](EResult result) {
        // Cleared before the callback runs, so that the callback can itself show the popup again.
        IsVisiblePopup = false;
        onHideCallback(result);
    });
}

bool AppUpdateNotifyManager::CreateView() {
    if (const TemplatePtr view = _view ? nullptr : Template::Load(VIEW_TEMPLATE_PATH)) {
        Node& node = view->Instantiate();
        node.KeepAcrossScenes();
        node.SetActive(false);
        _view = node.Get<AppUpdateNotifyPopupView>();
    }
    return _view != nullptr;
}

}  // namespace Quillfen::Core::AppUpdateNotify
