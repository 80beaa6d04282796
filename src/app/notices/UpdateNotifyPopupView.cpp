/*
 * Opens the popup with a callback and, on either button or `Hide`, closes it and passes on the
 * result.
 */
#include "app/notices/UpdateNotifyPopupView.h"

namespace Quillfen::Core {

void UpdateNotifyPopupView::Show(Callback<EResult> onCloseCallback) {
    _onCloseCallback = std::move(onCloseCallback);
    GetNode().SetActive(true);
}

void UpdateNotifyPopupView::OnButtonEvent(Button& button) {
    if (&button == BTN_Update || &button == BTN_NotNow) {
        Close(&button == BTN_Update ? EResult::Update : EResult::NotNow);
    }
}

void UpdateNotifyPopupView::Close(EResult result) {
    GetNode().SetActive(false);
    // Emptied before the call, so a callback that shows the popup again keeps its new callback.
    std::exchange(_onCloseCallback, nullptr)(result);
}

}  // namespace Quillfen::Core
