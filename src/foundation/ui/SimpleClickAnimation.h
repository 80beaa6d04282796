#pragma once

#include "foundation/Quillfen.h"

namespace Quillfen::UIv2 {

/// Bounces its node when a button is clicked: `button.OnClick += {&bounce, &SimpleClickAnimation::OnClickButton}`.
/// The scale that the node has at creation is the one it rests at.
class SimpleClickAnimation : public Component {
public:
    enum class EAnimationStyle { Bounce };

    /// Up to 1.2 at three tenths of the time, and back to 1.
    static Curve BasicCurve();

    /// Starts the bounce afresh.
    void OnClickButton();

    // Set by the template.
    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;
    Curve _curve = BasicCurve();  ///< The scale factor over the time 0..1.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Co_Bounce();

    RoutineHandle _coPlayAnimation;
    Vec3 _orgScale;
};

}  // namespace Quillfen::UIv2
