#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

/// Arithmetic that stops at the ends of the type, for numbers that a damaged save can make as large as it likes.
namespace Engine::Saturating {

template <std::signed_integral Int>
constexpr Int Add(Int a, std::type_identity_t<Int> b) {
    using Limits = std::numeric_limits<Int>;
    if (b > 0) {
        return a > Limits::max() - b ? Limits::max() : a + b;
    }
    return a < Limits::min() - b ? Limits::min() : a + b;
}

template <std::signed_integral Int>
constexpr Int Subtract(Int a, std::type_identity_t<Int> b) {
    using Limits = std::numeric_limits<Int>;
    if (b > 0) {
        return a < Limits::min() + b ? Limits::min() : a - b;
    }
    return a > Limits::max() + b ? Limits::max() : a - b;
}

}  // namespace Engine::Saturating
