/*
 * Provides channel arithmetic that works alike on float and byte colours. The blending and
 * limiting functions hand a small float function to `PerChannel`, which runs it on each channel
 * and converts the result back through `ToChannel`. The brightness measures read the channels
 * directly and leave alpha out.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>

#include "foundation/Quillfen.h"

namespace Engine {
class Graphic;
}

namespace Quillfen::Util {

/// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// Arithmetic on the channels of float and byte colours; byte results are truncated. Where `isRGBA` is false the
/// alpha takes no part and a resulting colour is opaque.
namespace ColorExtensions {

// Slightly above a third, so truncation in `GetAverage` does not lose a whole step: three bytes of
// 255 give 255, not 254.
inline constexpr float Div3 = 0.33333334f;

template <class C>
concept AnyColor = std::same_as<C, Color> || std::same_as<C, Color32>;

template <AnyColor C>
using Channel = decltype(C::r);

/// "RRGGBB", as text markup takes it.
std::string ToHexRGB(Color color);

// Each does nothing for null.
void SetRed(Graphic* image, float red);
void SetGreen(Graphic* image, float green);
void SetBlue(Graphic* image, float blue);
void SetAlpha(Graphic* image, float alpha);

// Float channels pass through unchanged, so values outside 0..1 survive here.
template <AnyColor C>
constexpr Channel<C> ToChannel(float value) {
    if constexpr (std::same_as<C, Color>) {
        return value;
    } else {
        return Math::Truncate<std::uint8_t>(value);
    }
}

/// Applies the function to the same channel, as a float, of each colour.
template <class Function, AnyColor C, std::same_as<C>... Others>
constexpr C PerChannel(bool isRGBA, Function function, C first, Others... others) {
    // The member pointer picks the same channel from `first` and from each of `others`, so the
    // function needs one parameter per colour.
    const auto apply = [&](Channel<C> C::*channel) {
        return ToChannel<C>(function(first.*channel, others.*channel...));
    };
    return {apply(&C::r), apply(&C::g), apply(&C::b), isRGBA ? apply(&C::a) : C().a};
}

/// The alpha stays.
template <AnyColor C>
constexpr C Complementary(C c) {
    // A default colour supplies the full intensity: for bytes, 200 becomes 255 - 200 = 55.
    C opposite = PerChannel(
        false, [](float channel) { return C().r - channel; }, c);
    // `PerChannel` was told to skip alpha and has put the default there, so the original is
    // restored.
    opposite.a = c.a;
    return opposite;
}

// A `t` outside 0..1 extrapolates. Halfway from byte 10 to 21 is 15.5, stored as 15.
template <AnyColor C>
constexpr C LerpUnclamped(C c1, C c2, float t, bool isRGBA) {
    return PerChannel(
        isRGBA, [t](float from, float to) { return Math::LerpUnclamped(from, to, t); }, c1, c2);
}

template <AnyColor C>
constexpr C Lerp(C c1, C c2, float t, bool isRGBA) {
    return LerpUnclamped(c1, c2, Math::Clamp01(t), isRGBA);
}

template <AnyColor C>
constexpr C Min(C a, C b, bool isRGBA) {
    return PerChannel(
        isRGBA, [](float x, float y) { return std::min(x, y); }, a, b);
}

template <AnyColor C>
constexpr C Max(C a, C b, bool isRGBA) {
    return PerChannel(
        isRGBA, [](float x, float y) { return std::max(x, y); }, a, b);
}

template <AnyColor C>
constexpr C Clamp(C c, C min, C max, bool isRGBA) {
    // `<float>` picks one instance of the template, since a template itself cannot be passed as an
    // argument.
    return PerChannel(isRGBA, Math::Clamp<float>, c, min, max);
}

constexpr Color Clamp01(Color c, bool isRGBA) {
    return PerChannel(isRGBA, Math::Clamp01, c);
}

template <AnyColor C>
constexpr Channel<C> MaxChannel(C c, bool isRGBA) {
    // Without alpha, red is listed twice, which cannot change the result.
    return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <AnyColor C>
constexpr Channel<C> MinChannel(C c, bool isRGBA) {
    return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r});
}

template <AnyColor C>
constexpr Channel<C> GetLightness(C c) {
    // Bytes are added as int, so the sum cannot overflow; 200 and 51 give 125.
    return static_cast<Channel<C>>((MaxChannel(c, false) + MinChannel(c, false)) / 2);
}

template <AnyColor C>
constexpr Channel<C> GetAverage(C c) {
    return ToChannel<C>((c.r + c.g + c.b) * Div3);
}

// In this and the three variants below the weights add up to 1, so the result keeps the scale of
// the channels: up to 1 for floats in 0..1, up to 255 for bytes, and not truncated.
constexpr float GetLuminosity(AnyColor auto c) {
    return 0.21f * c.r + 0.72f * c.g + 0.07f * c.b;
}

constexpr float GetLuminosity_BT709(AnyColor auto c) {
    return 0.2125f * c.r + 0.7154f * c.g + 0.0721f * c.b;
}

constexpr float GetLuminosity_RMY(AnyColor auto c) {
    return 0.5f * c.r + 0.419f * c.g + 0.081f * c.b;
}

constexpr float GetLuminosity_Y(AnyColor auto c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace ColorExtensions
}  // namespace Quillfen::Util
