#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Stackable {

/// A hop from one point to another on the game's clock. An end that is given as a node is read anew every frame, so a
/// flight that starts from the flier itself eases toward its goal.
struct ArcFlight {
    Ref<Node> startTF;
    Vec3 startPos;
    Ref<Node> destTF;
    Vec3 destPos;
    float height = 1.0f;    ///< Above the straight line.
    float duration = 0.3f;  ///< Seconds.
};

/// Moves the node along the flight, puts it exactly on the destination and calls back.
/// Start it on a component of that node.
Routine Co_Fly(Node& flier, ArcFlight flight, Callback<> onArrival);

}  // namespace Zentoria::ArcadeWorld::Stackable
