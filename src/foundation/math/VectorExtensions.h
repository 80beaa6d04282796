#pragma once

#include <cmath>
#include <concepts>

#include "foundation/math/MathUtil.h"

/// Component-wise arithmetic on float and integer vectors of any length, and Bezier curves.
namespace Quillfen::Util::VectorExtensions {

template <glm::length_t N, class T>
using Vector = glm::vec<N, T>;

using Math::Lerp;

template <glm::length_t N, class T>
Vector<N, T> Multiply(Vector<N, T> a, Vector<N, T> b) {
    return a * b;
}

/// Truncated quotients, with the remainders in `result`. A divisor of 0 gives 0.
template <glm::length_t N>
Vector<N, int> DivRem(Vector<N, int> a, Vector<N, int> b, Vector<N, int>& result) {
    for (glm::length_t i = 0; i < N; ++i) {
        a[i] = MathUtil::DivRem(a[i], b[i], result[i]);
    }
    return a;
}

template <glm::length_t N, class T>
Vector<N, T> Divide(Vector<N, T> a, Vector<N, T> b) {
    if constexpr (std::integral<T>) {
        Vector<N, T> remainder;
        return DivRem(a, b, remainder);
    } else {
        return a / b;
    }
}

/// With the sign of the dividend.
template <glm::length_t N, class T>
Vector<N, T> Remainder(Vector<N, T> a, Vector<N, T> b) {
    Vector<N, T> remainder;
    if constexpr (std::integral<T>) {
        DivRem(a, b, remainder);
    } else {
        for (glm::length_t i = 0; i < N; ++i) {
            remainder[i] = std::fmod(a[i], b[i]);
        }
    }
    return remainder;
}

template <glm::length_t N>
float SqrDistance(Vector<N, float> a, Vector<N, float> b) {
    return glm::dot(a - b, a - b);
}

template <glm::length_t N>
Vector<N, float> Clamp(Vector<N, float> value, Vector<N, float> min, Vector<N, float> max) {
    return glm::clamp(value, min, max);
}

template <glm::length_t N>
Vector<N, float> Clamp01(Vector<N, float> value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Quadratic; `t` is not clamped.
template <Math::Vector V>
V CalcBezier(V p0, V p1, V p2, float t) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

/// Cubic; `t` is not clamped.
template <Math::Vector V>
V CalcBezier(V p0, V p1, V p2, V p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace Quillfen::Util::VectorExtensions
