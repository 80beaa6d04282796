#pragma once

#include <span>

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

/// A label or button in the world that shares the screen with the hunter's HUD, so that `HUDSpacer` keeps the two
/// apart while this node is active.
class HUDNeighbour final : public BehaviourBase {
public:
    enum class Role {
        KeptClear,  ///< The hunter's HUD climbs over it, as over a button that he stands behind.
        Yielding,   ///< It climbs over the hunter's HUD, as a sign over a clearing does. It must stand in the world.
    };

    /// Those that are active.
    static std::span<const Ref<HUDNeighbour>> All() { return _all; }

    /// How far it stands above its resting place, in pixels of the screen.
    float Lift() const { return _lift; }
    /// Moves a yielding one that far above its resting place, through the camera's eyes.
    void SetLift(float pixels);
    /// Whether it showed in the frame before, so that it glides rather than jumps.
    bool IsPlaced() const { return _isPlaced; }
    void SetPlaced(bool placed) { _isPlaced = placed; }

    // Set by the template.
    Role _role = Role::KeptClear;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<Ref<HUDNeighbour>> _all;
    Vec3 _restingPosition;  ///< Local.
    Vec3 _placedAt;         ///< Local, where it was put last.
    float _lift = 0.0f;
    bool _isPlaced = false;
};

}  // namespace Zentoria::ArcadeWorld::ForCharacter
