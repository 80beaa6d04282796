/*
 * Moves a set of parts between hidden, 0, and shown, 1. `Show` and `Hide` meet in `Direct`, which
 * drops repeats, ends the running change and then either jumps to the end or starts a routine that
 * applies one step a frame. One callback is pending at a time, and it is taken out of its field
 * before it is called, so it cannot run twice.
 */
#include "foundation/ui/ShowHideDirector.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Quillfen::UI {

namespace {

template <class Part>
void Fade(const std::vector<Ref<Part>>& parts, float alpha) {
    for (Part* part : parts) {
        if (part != nullptr) {
            part->SetAlpha(alpha);
        }
    }
}

}  // namespace

void ShowHideDirector::Show(Callback<> doneCallback, bool isImmediately) {
    Direct(true, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Hide(Callback<> doneCallback, bool isImmediately) {
    Direct(false, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Direct(bool show, Callback<> doneCallback, bool isImmediately) {
    // `_isShown` starts as false, so without the flag a first `Hide` would be taken for a repeat.
    if (_isSetToIsShown && _isShown == show) {
        return;
    }
    _isSetToIsShown = true;
    _isShown = show;

    _coDirecting.Stop();
    std::exchange(_doneCallback, nullptr)();
    // Say `Hide` cuts a `Show` whose callback calls `Show` again: that new change keeps running,
    // and the callback given to `Hide` is called without any hiding.
    if (_isShown != show) {  // That callback has asked for the opposite, which now holds.
        doneCallback();
        return;
    }

    _doneCallback = std::move(doneCallback);
    if (isImmediately || _duration <= 0.0f || !GetNode().IsActiveInHierarchy()) {
        Finish(show);
    } else {
        _coDirecting = StartRoutine(Co_Directing(show));
    }
}

Routine ShowHideDirector::Co_Directing(bool show) {
    const float begin = show ? 0.0f : 1.0f;
    const float end = 1.0f - begin;
    const Curve& curve = show ? _curveForShow : _curveForHide;
    for (float timer = 0.0f; timer < _duration; timer += Time::Delta()) {
        const float t = timer / _duration;
        // A quarter of the way through hiding, alpha is 0.75. The scale is not clamped, so a curve
        // value of 1.2 while showing gives 1.2.
        Apply(Math::Lerp(begin, end, t), Math::LerpUnclamped(begin, end, curve.Evaluate(t)));
        co_await NextFrame();
    }
    // The loop ends without having applied the exact end values.
    Finish(show);
}

void ShowHideDirector::Finish(bool show) {
    const float end = show ? 1.0f : 0.0f;
    Apply(end, end);
    std::exchange(_doneCallback, nullptr)();
}

void ShowHideDirector::Apply(float alpha, float scale) {
    Fade(_canvasGroupList, alpha);
    Fade(_rawImageList, alpha);
    Fade(_imageList, alpha);
    for (Node* node : _transforms) {
        if (node != nullptr) {
            node->SetLocalScale(scale);
        }
    }
}

}  // namespace Quillfen::UI
