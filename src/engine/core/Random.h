#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small seedable generator (PCG32) that gives the same numbers on every machine.
/// What is only for show (scenery, particles, noise) owns one, so that looks never change the game's luck.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; equal bounds give `min`.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// The game's shared generator, seeded by the host: `Random().Range(0, 6)`. Main thread only.
Rng& Random();

}  // namespace Engine
