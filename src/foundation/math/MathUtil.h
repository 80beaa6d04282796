#pragma once

#include <cmath>
#include <concepts>
#include <numbers>

#include "foundation/Quillfen.h"

/// The integer and double-precision companions of `Engine::Math`.
namespace Quillfen::Util::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2.0;
inline constexpr double TAU = std::numbers::pi * 2.0;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

using Math::Clamp;
using Math::SqrDistance;

/// 1 for a power of 0 or less; overflow wraps.
int PowInt(int value, int pow);

constexpr bool IsOdd(std::integral auto num) {
    return (num & 1) != 0;
}

constexpr double Clamp01(double value) {
    return Clamp(value, 0.0, 1.0);
}

constexpr double Lerp(double a, double b, double t) {
    return a + (b - a) * Clamp01(t);
}

/// Worked out in the precision of `t`, then truncated.
template <std::signed_integral Int, std::floating_point Float>
constexpr Int Lerp(Int a, Int b, Float t) {
    Int gap = 0;
    const bool gapOverflows = __builtin_sub_overflow(b, a, &gap);
    const Float distance = gapOverflows ? static_cast<Float>(b) - static_cast<Float>(a) : static_cast<Float>(gap);
    return Math::Truncate<Int>(static_cast<Float>(a) + distance * Clamp<Float>(t, 0, 1));
}

/// Wraps into 0..length.
double Repeat(double t, double length);
/// Rises from 0 to `length` and falls back.
double PingPong(double t, double length);

template <std::signed_integral Int>
Int Repeat(Int point, Int length, bool isMirror) {
    const auto t = static_cast<double>(point);
    const auto span = static_cast<double>(length);
    return Math::Truncate<Int>(isMirror ? PingPong(t, span) : Repeat(t, span));
}

/// The truncated quotient, with the remainder in `result`. A divisor of 0 gives 0 and leaves all of `a`.
template <std::integral Int>
constexpr Int DivRem(Int a, Int b, Int& result) {
    if constexpr (std::is_signed_v<Int>) {
        if (b == -1) {  // Dividing the smallest value by it would trap.
            result = 0;
            return static_cast<Int>(0 - static_cast<std::make_unsigned_t<Int>>(a));
        }
    }
    const Int quotient = b != 0 ? a / b : 0;
    result = a - quotient * b;
    return quotient;
}

/// The floored quotient; the remainder has the sign of `b`.
template <std::floating_point Float>
Float DivRem(Float a, Float b, Float& result) {
    const Float quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

/// A point of the quadratic Bezier curve; `factor` is not clamped.
Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor);
/// Where `factor` lies between the two, 0..1. When they are nearly equal it steps from 0 to 1 at `a`.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);
/// Maps `factor` from a..b onto aValue..bValue, held at the ends.
float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

}  // namespace Quillfen::Util::MathUtil
