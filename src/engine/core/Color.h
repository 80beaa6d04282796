#pragma once

#include <cstdint>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

/// Red, green, blue and opacity, 0..1, as they appear on screen (sRGB, not premultiplied). White by default.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(rgb >> 8 & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; the opacity stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    /// Four clamped bytes, red in the lowest: the layout of vertex colours and pixels.
    constexpr std::uint32_t Pack() const {
#if defined(__SSE2__)
        if (!std::is_constant_evaluated()) {
            // Every vertex of the interface is packed in every frame, so its four channels go at once. The maximum
            // takes a NaN to 0, as the test of one channel does; the rounding is the same.
            const __m128 clamped = _mm_min_ps(_mm_max_ps(_mm_setr_ps(r, g, b, a), _mm_setzero_ps()), _mm_set1_ps(1.0f));
            const __m128i bytes =
                _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
            const __m128i words = _mm_packs_epi32(bytes, bytes);
            return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
        }
#endif
        return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24;
    }
    static constexpr Color Unpack(std::uint32_t rgba) {
        const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255.0f; };
        return {channel(0), channel(8), channel(16), channel(24)};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint32_t Byte(float value) {
        if (value >= 1.0f) {
            return 255;
        }
        if (value > 0.0f) {
            // Positive, so adding a half and truncating rounds to the nearest; std::lround is not constexpr.
            return static_cast<std::uint32_t>(value * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
        }
        return 0;  // NaN too
    }
};

}  // namespace Engine
