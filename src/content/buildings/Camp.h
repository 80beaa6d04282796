#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld {
class World;
}

namespace Zentoria::Content {

/// The two ends of a way up a cliff, both on the navigation mesh. The top lies 1.5 beyond the edge, and a stair's foot
/// as far from the cliff as that is high.
struct Ascent {
    Vec3 foot;
    Vec3 top;
};

/// Where the buildings stand, in the world. Each of the camp needs level ground from -4 to 4 across and from -5 to 3
/// in depth (the chest house from -7); the lumber mill and the quarry need it up to 9, for their trees
/// and rocks.
struct BuildingSpots {
    Vec3 bonfire;
    Vec3 chestHouse;
    Vec3 smithy;
    Vec3 lumbermill;
    Vec3 quarry;
    Vec3 portal;
    Vec3 costumeShop;
    Ascent ladderStage3;
    Ascent ladderStage4;
    Ascent stairStage6;
};

/// The buildings' models, templates and icons.
void RegisterBuildings();

/// Adds every building and the pool of build effects under `parent`, which stands at the origin, and enters them in
/// the world together with the areas for the workers' trees and rocks.
void PlaceBuildings(World& world, Node& parent, const BuildingSpots& spots);

}  // namespace Zentoria::Content
