/*
 * Plays a curve of scale factors on the node, starting over at each click. The factors multiply
 * the remembered scale, not the present one, so repeated clicks do not add up.
 */
#include "foundation/ui/SimpleClickAnimation.h"

namespace Quillfen::UIv2 {

Curve SimpleClickAnimation::BasicCurve() {
    return {{0.0f, 1.0f, 1.485121f, 1.485121f},
            {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
            {1.0f, 1.0f, -0.5665656f, -0.5665656f}};
}

void SimpleClickAnimation::OnCreate() {
    _orgScale = GetNode().LocalScale();
}

void SimpleClickAnimation::OnEnable() {
    // Disabling may have stopped a bounce halfway, leaving the node too large.
    GetNode().SetLocalScale(_orgScale);
}

void SimpleClickAnimation::OnDisable() {
    _coPlayAnimation.Stop();
}

void SimpleClickAnimation::OnClickButton() {
    if (GetNode().IsActiveInHierarchy() && _style == EAnimationStyle::Bounce) {
        _coPlayAnimation.Stop();
        _coPlayAnimation = StartRoutine(Co_Bounce());
    }
}

Routine SimpleClickAnimation::Co_Bounce() {
    for (float timer = 0.0f; timer < _duration; timer += Time::Delta()) {
        GetNode().SetLocalScale(_orgScale * _curve.Evaluate(timer / _duration));
        co_await NextFrame();
    }
    // Ends exactly at rest; a duration of 0 skips the loop and its division.
    GetNode().SetLocalScale(_orgScale);
}

}  // namespace Quillfen::UIv2
