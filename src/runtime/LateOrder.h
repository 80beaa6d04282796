#pragma once

/// Values for `LateUpdateOrder`: each of these needs the result of the one before.
namespace Zentoria::Common::LateOrder {

inline constexpr int UnitTurning = 0;
inline constexpr int Shadows = 10;
inline constexpr int CameraTracker = 20;
inline constexpr int FacingTheCamera = 30;  ///< Billboards, and HUDs that follow a place in the world.
inline constexpr int Spacing = 40;          ///< Moves apart the labels that the step before left on top of each other.

}  // namespace Zentoria::Common::LateOrder
