#pragma once

#include <optional>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// The parts of a unit's HUD, which `HUDSpacer` may lift off the point that the HUD follows. They stand on that point:
/// at rest none reaches below it, which lets the spacer pass over the HUDs whose points are above the hunter's HUD.
class HUDStack final : public Component {
public:
    /// Where its shown parts would be on the screen without the lift; none when no part shows.
    std::optional<Rect> RestingRect() const;

    /// In pixels of the screen.
    float Lift() const { return _lift; }
    void SetLift(float pixels);
    /// Whether it showed when it was placed in the frame before, so that it glides rather than jumps. One that was
    /// passed over at rest is not placed: from rest it rises at once either way.
    bool IsPlaced() const { return _isPlaced; }
    void SetPlaced(bool placed) { _isPlaced = placed; }

private:
    float _lift = 0.0f;
    bool _isPlaced = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
