/*
 * Declares the component that holds the template's parts for both overlays, along with the state
 * of one fade and one turning icon.
 */
#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/loading/SimpleLoadingSettings.h"

namespace Quillfen::Util {

/// The two overlays of `SimpleLoading`, which describes the operations.
class SimpleLoadingView final : public Component {
public:
    static constexpr std::string_view ResourcePath = "SimpleLoadingView";

    // Both overlays share this shape, but the code uses `CanvasGroup` only for the full screen and
    // `ThumbnailRtf` only for the spinner.
    struct ScreenInfo {
        Ref<Node> Self;
        Ref<Engine::CanvasGroup> CanvasGroup;
        Ref<Image> Dimd;
        Ref<Image> Thumbnail;
        Ref<RectTransform> ThumbnailRtf;
    };

    void Init(const SimpleLoadingSettings& settings);
    void ShowFullOfScreen(Callback<> doneCallback);
    void HideFullOfScreen(Callback<> doneCallback) { Fade(false, std::move(doneCallback)); }
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

    /// Shown, or fading in.
    bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    // The node's own flag is the state, so there is no second one to keep in step.
    bool IsVisiblePartsOfScreen() const { return _partsOfScreen.Self->IsActiveSelf(); }

    // Set by the template.
    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;

private:
    void Fade(bool isShow, Callback<> doneCallback);
    Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    Routine Co_PartsOfScreenIconDirecting_Rotation(float speed);

    // A copy, since later fades still read their durations from it.
    SimpleLoadingSettings _settings;
    bool _isVisibleFullOfScreen = false;
    // Belongs to the fade in progress and is empty between fades.
    Callback<> _doneCallback_fullOfScreen;
    RoutineHandle _coFullOfScreen;
    RoutineHandle _coPartsOfScreen;
};

}  // namespace Quillfen::Util
