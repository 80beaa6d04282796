#pragma once

#include "app/notices/AppUpdateNotifyManager.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Text;
}

namespace Quillfen::Core::AppUpdateNotify {

class AppUpdateNotifyPopupView_Base : public UIBase {
public:
    // Set by the template.
    Ref<Button> BTN_Update;
    Ref<Button> BTN_NotNow;
    Ref<Text> TXT_Title;
    Ref<Text> TXT_Message;
    Ref<Text> TXT_UpdateCaption;
    Ref<Text> TXT_NotNowCaption;
};

/// The popup of `AppUpdateNotifyManager`.
class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
public:
    using EResult = AppUpdateNotifyManager::EResult;

    /// The callback is called once, when the popup closes.
    void Show(Callback<EResult> onHideCallback);
    void Hide(EResult result = EResult::NotNow);
    /// Writes the texts in the player's language, or else in English.
    void RefreshView();

    void OnButtonEvent(Button& button) override;

private:
    Callback<EResult> _onHideCallback;
    bool _lockedButtons = false;
};

}  // namespace Quillfen::Core::AppUpdateNotify
