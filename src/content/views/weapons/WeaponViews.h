#pragma once

namespace Zentoria::Content {

/// The weapon screen, a weapon's details, downgrading and recycling.
void RegisterInventoryViews();
/// The smith at work, and the smithy's levels.
void RegisterSmithyViews();
/// What follows a draw.
void RegisterDrawResultViews();

inline void RegisterWeaponViews() {
    RegisterInventoryViews();
    RegisterSmithyViews();
    RegisterDrawResultViews();
}

}  // namespace Zentoria::Content
