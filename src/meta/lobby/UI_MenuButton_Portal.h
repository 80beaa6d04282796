#pragma once

#include <string>

#include "Zentoria.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/ProgressView.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class Animator;
}

namespace Zentoria::UI {

/// Takes the hunter home, or counts down until the portal can do so again.
class UI_MenuButton_Portal : public UIBase {
public:
    /// "46s", "1m 41s": the second that has begun counts.
    static std::string CountdownText(TimeSpan remaining);

    void Init();
    void Release() {}

    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { GetNode().SetActive(visible); }
    bool IsPortalCooltimeReady() const { return _isPortalCooltimeReady; }

    void UpdatePortalEnable();
    void RefreshUI();

    void OnButtonEvent(Button& button) override;

    // Set by the template.
    Ref<Wexlon::Common::UI::ProgressView> _progressView;
    Ref<Animator> _anim;  ///< With the bool "IsPortalReady".
    Ref<Button> BTN_Touch;
    Ref<Image> IMG_BG_On;
    Ref<Image> IMG_BG_Off;
    Ref<Text> TMP_Return;

private:
    void OnEnable() override { UpdatePortalEnable(); }
    void Update() override { RefreshUI(); }

    bool _isPortalCooltimeReady = false;
};

}  // namespace Zentoria::UI
