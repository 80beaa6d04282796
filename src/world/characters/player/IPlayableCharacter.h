#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// What a joystick steers. An input is `BeginControl`, one of the two move calls each frame, and `FinishControl`.
class IPlayableCharacter {
public:
    virtual ~IPlayableCharacter() = default;

    virtual void BeginControl() = 0;
    /// `radian` turns clockwise from the screen's up; `factor` is the deflection, 0..1.
    virtual void UpdateMoveFactor(float radian, float factor) = 0;
    /// The stick is in its dead zone, or about to be let go.
    virtual void FinishMoveFactor() = 0;
    virtual void FinishControl() = 0;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
