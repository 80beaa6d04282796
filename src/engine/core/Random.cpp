/*
 * Produces random numbers by stepping a 64-bit state and scrambling its previous value. Every draw
 * goes through Next, so a sequence repeats only if the same calls are made in the same order. The
 * number of steps varies: equal integer bounds use none, and the circle and sphere loops retry
 * until a point fits.
 */
#include "engine/core/Random.h"

#include <bit>

namespace Engine {

Rng::Rng(std::uint64_t seed) {
    Next();
    _state += seed;
    Next();
}

std::uint32_t Rng::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float Rng::Value() {
    constexpr float largest = (1 << 24) - 1;
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> 8) / largest;
}

int Rng::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Rng::Range(std::int64_t min, std::int64_t max) {
    if (min == max) {
        return min;
    }
    const std::uint64_t high = Next();
    const std::uint64_t draw = high << 32 | Next();
    const auto from = static_cast<std::uint64_t>(min);
    const auto to = static_cast<std::uint64_t>(max);
    // Unsigned arithmetic wraps, so even the widest span does not overflow. Reversed bounds count
    // down: Range(5, 2) gives 5, 4 or 3.
    return static_cast<std::int64_t>(min < max ? from + draw % (to - from) : from - draw % (from - to));
}

Vec2 Rng::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y; function arguments would not.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Math::SqrLength(point) <= 1.0f) {
            return point;
        }
    }
}

Vec3 Rng::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Math::SqrLength(point) <= 1.0f) {
            return point;
        }
    }
}

Vec3 Rng::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    return Math::FromHeading(Range(0.0f, 360.0f)) * std::sqrt(1.0f - height * height) + Math::Up * height;
}

Rng& Random() {
    static Rng shared;
    return shared;
}

}  // namespace Engine
