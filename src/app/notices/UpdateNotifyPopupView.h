#pragma once

#include "app/notices/AppUpdateNotifyPopupView.h"
#include "app/notices/UpdateNotifyHelper.h"

namespace Quillfen::Core {

/// Our view for `UpdateNotifyHelper`. It has the other notice's widgets, with the texts of its template.
class UpdateNotifyPopupView : public AppUpdateNotify::AppUpdateNotifyPopupView_Base, public IUpdateNotifyPopupView {
public:
    using EResult = UpdateNotifyHelper::EResult;

    void Show(Callback<EResult> onCloseCallback) override;
    void Hide() override { Close(EResult::NotNow); }
    void OnButtonEvent(Button& button) override;

private:
    void Close(EResult result);

    Callback<EResult> _onCloseCallback;
};

}  // namespace Quillfen::Core
