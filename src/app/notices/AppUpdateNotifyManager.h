#pragma once

#include <string_view>

#include "foundation/Quillfen.h"

namespace Quillfen::Core::AppUpdateNotify {

class AppUpdateNotifyPopupView;

/// Tells the player, in his language, that a feature needs an update. The view is made on first use.
class AppUpdateNotifyManager {
public:
    enum class EResult { Update, NotNow, FailedToShow, AlreadyShowing };

    static constexpr std::string_view VIEW_TEMPLATE_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

    /// While it is set, `ShowPopup` refuses. Closing the popup clears it.
    static inline bool IsVisiblePopup = false;

    static void ShowPopup(Callback<EResult> onHideCallback);
    /// Only clears `IsVisiblePopup`; the view stays until it is closed.
    static void Hide() { IsVisiblePopup = false; }
    /// False when there is no template.
    static bool CreateView();

private:
    static inline Ref<AppUpdateNotifyPopupView> _view;
};

}  // namespace Quillfen::Core::AppUpdateNotify
