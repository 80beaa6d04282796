#pragma once

#include <cstdint>

namespace Engine {

/// How a value travels from one key to the next.
enum class Ease : std::uint8_t {
    Smooth,  ///< Slow at both ends.
    Linear,
    In,       ///< Gathers speed: a fall, a blow.
    Out,      ///< Loses speed: a throw, a recoil.
    Back,     ///< Overshoots a little and settles: a popup.
    Elastic,  ///< Wobbles around the goal: jelly.
    Bounce,   ///< Bounces off the goal: something dropped.
    Step,     ///< Stays, then jumps at the key.
};

/// The share of the way covered after the share `t` of the time, which is clamped to 0..1.
float Eased(Ease ease, float t);

}  // namespace Engine
