/*
 * Implements integer powers, periodic wrapping and range mapping, with the curve left to
 * `VectorExtensions`.
 */
#include "foundation/math/MathUtil.h"

#include "foundation/math/VectorExtensions.h"

namespace Quillfen::Util::MathUtil {

int PowInt(int value, int pow) {
    // Unsigned, because signed overflow would be undefined. For 3^5 the set bits of 5 pick 3 and
    // 81, giving 243.
    unsigned result = 1;
    for (auto square = static_cast<unsigned>(value); pow > 0; pow /= 2, square *= square) {
        if (IsOdd(pow)) {
            result *= square;
        }
    }
    return static_cast<int>(result);
}

double Repeat(double t, double length) {
    // Flooring also wraps negatives: -1 with length 3 gives 2.
    return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

double PingPong(double t, double length) {
    // 7 with length 5 gives 5 - |7 - 5| = 3.
    return length - std::abs(Repeat(t, 2.0 * length) - length);
}

Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor) {
    return VectorExtensions::CalcBezier(start, middle, end, factor);
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Keeps nearly equal ends out of the interpolation, where their gap is the divisor.
    if (Math::Approximately(a, b)) {
        return factor < a ? 0.0f : 1.0f;
    }
    return Math::InverseLerp(a, b, factor);
}

float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return Math::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

}  // namespace Quillfen::Util::MathUtil
