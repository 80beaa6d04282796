/*
 * Fades the full screen through the alpha of its group and turns the spinner's icon, each in a
 * routine of its own. Showing and hiding the full screen both go through `Fade`, which keeps one
 * routine and one pending callback. Whoever ends a fade, the routine itself or a later opposite
 * request, takes that callback out of its field and calls it. `Init` has to run first.
 */
#include "foundation/loading/SimpleLoadingView.h"

namespace Quillfen::Util {

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
    _settings = settings;
    const auto& full = settings.FullOfScreenInfo;
    // The first fade starts from the alpha it finds, so this makes it begin fully transparent.
    _fullOfScreen.CanvasGroup->SetAlpha(0.0f);
    _fullOfScreen.Thumbnail->GetNode().SetActive(full && full->Thumbnail);
    if (full) {
        _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
        _fullOfScreen.Dimd->SetColor(full->DimdColor);
    }
    if (const auto& parts = settings.PartsOfScreenInfo) {
        _partsOfScreen.Dimd->SetColor(parts->DimdColor);
        if (parts->LoadingIcon) {
            _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
        }
    }
    _fullOfScreen.Self->SetActive(false);
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(Callback<> doneCallback) {
    // The spinner does not return by itself when the screen is hidden again.
    HidePartsOfScreen();
    Fade(true, std::move(doneCallback));
}

void SimpleLoadingView::ShowPartsOfScreen() {
    // The flag drops as soon as hiding begins, so a spinner may already appear during the
    // fade-out.
    if (_isVisibleFullOfScreen || IsVisiblePartsOfScreen()) {
        return;
    }
    _partsOfScreen.Self->SetActive(true);
    if (!_partsOfScreen.ThumbnailRtf) {
        return;
    }
    Node& icon = _partsOfScreen.ThumbnailRtf->GetNode();
    // The last rotation may have stopped at any angle.
    icon.SetLocalScale(1.0f);
    icon.SetLocalRotation(Math::Identity);
    const auto& parts = _settings.PartsOfScreenInfo;
    if (parts && parts->DirectingStyle == SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation) {
        _coPartsOfScreen = StartRoutine(Co_PartsOfScreenIconDirecting_Rotation(parts->DirectingSpeed));
    }
}

void SimpleLoadingView::HidePartsOfScreen() {
    _coPartsOfScreen.Stop();
    _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::Fade(bool isShow, Callback<> doneCallback) {
    // The callback of an interrupted fade may ask for a fade of its own, which then takes the place of this one.
    if (_isVisibleFullOfScreen != isShow) {
        // Set before the old callback runs, so that a request made inside it is compared with the
        // new state. A request for the state already set skips all this: it calls back at once and
        // leaves a running fade alone.
        _isVisibleFullOfScreen = isShow;
        _coFullOfScreen.Stop();
        // Emptying the field before the call keeps the callback from running twice and leaves room
        // for one that a nested fade stores.
        std::exchange(_doneCallback_fullOfScreen, {})();
        if (_isVisibleFullOfScreen == isShow && !_coFullOfScreen.IsRunning()) {
            const auto full = _settings.FullOfScreenInfo.value_or(SimpleLoadingSettings::FullOfScreen());
            // Stored before the start, because a fade of no length finishes inside `StartRoutine`
            // and takes the callback from this field.
            _doneCallback_fullOfScreen = std::move(doneCallback);
            const RoutineHandle fade =
                StartRoutine(Co_ChangeFullScreenAlpha(isShow, isShow ? full.Duration_show : full.Duration_hide));
            if (fade.IsRunning()) {  // One of no length has called back already, perhaps to start another.
                _coFullOfScreen = fade;
            }
            return;
        }
    }
    doneCallback();
}

Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
    CanvasGroup& group = *_fullOfScreen.CanvasGroup;
    // A fade that interrupts another goes on from where that one stood. Hiding at 0.4 runs from
    // 0.4 to 0 over the full duration, without a jump.
    const float begin = group.Alpha();
    const float end = isShow ? 1.0f : 0.0f;
    _fullOfScreen.Self->SetActive(true);
    // A duration of 0 skips the loop, and with it the division.
    for (float timer = 0.0f; timer < duration; timer += Time::Delta()) {
        group.SetAlpha(Math::Lerp(begin, end, timer / duration));
        co_await NextFrame();
    }
    group.SetAlpha(end);
    // Cleared before the callback, so that a fade started there does not stop this routine or take
    // it for a running one.
    _coFullOfScreen = {};
    _fullOfScreen.Self->SetActive(isShow);
    std::exchange(_doneCallback_fullOfScreen, {})();
}

Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_Rotation(float speed) {
    constexpr float FullTurn = 360.0f;
    float angle = 0.0f;
    // The loop has no end of its own; `HidePartsOfScreen` stops it.
    while (true) {
        // At speed 1, a frame of 0.25 seconds turns the icon by -90 degrees. The remainder keeps
        // the angle within one turn, so it does not lose precision over a long wait.
        angle = std::fmod(angle - Time::Delta() * speed * FullTurn, FullTurn);
        _partsOfScreen.ThumbnailRtf->GetNode().SetLocalEulerAngles({0.0f, 0.0f, angle});
        co_await NextFrame();
    }
}

}  // namespace Quillfen::Util
