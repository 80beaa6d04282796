#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Quillfen.h"

namespace Quillfen::Core {

/// The asset that says which view the update notice uses.
class UpdateNotifySettings {
public:
    static constexpr std::string_view SettingsPath = "Quillfen/UpdateNotifySettings";

    /// Null when there is none.
    static std::shared_ptr<UpdateNotifySettings> Load();

    const std::string& ViewTemplatePath() const { return _viewTemplatePath; }

    // Set by the asset.
    std::string _viewTemplatePath = "QF_UpdateNotifyPopup/UpdateNotifyPopupView";
};

class IUpdateNotifyPopupView;

/// Asks the player to update the app, through a view of the game's choosing that is made on first use.
class UpdateNotifyHelper {
public:
    enum class EResult { Update = 1, NotNow = 2 };

    /// While it is set, `ShowPopup` refuses. Closing the popup clears it.
    static inline bool IsVisiblePopup = false;

    /// Answers `NotNow` at once when the popup cannot be shown.
    static void ShowPopup(Callback<EResult> onHideCallback);
    static void HidePopup();
    /// False, with an error line, when the view cannot be made.
    static bool TryLoadView();

private:
    static inline Ref<IUpdateNotifyPopupView> _view;
};

class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;

    virtual void Show(Callback<UpdateNotifyHelper::EResult> onCloseCallback) = 0;
    virtual void Hide() = 0;
};

}  // namespace Quillfen::Core
