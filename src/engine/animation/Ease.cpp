#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float Overshoot = 1.70158f;  ///< Goes a tenth of the way too far.

/// A fall and three ever lower hops, all under the same gravity.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1.0f) {
        return x * x;
    }
    if (x < 2.0f) {
        return hop(1.5f, 0.75f);
    }
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return Math::Clamp01(t);
    }
    const float left = 1.0f - t;
    switch (ease) {
        case Ease::Smooth: return Math::SmoothStep(t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1.0f - left * left;
        case Ease::Back: return 1.0f + left * left * (Overshoot - (Overshoot + 1.0f) * left);
        case Ease::Elastic: return 1.0f - left * left * left * std::cos(t * 5.0f * Math::Pi);
        case Ease::Bounce: return Bounce(t);
        case Ease::Step: break;
    }
    return 0.0f;
}

}  // namespace Engine
