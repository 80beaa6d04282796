#pragma once

#include "Zentoria.h"
#include "battle/E_AnchorPoint.h"

namespace Zentoria::ArcadeWorld::ForCharacter {
class CharacterBase;
}

/// The rules by which both bullets and effects find their place and size on a host, which may be null.
namespace Zentoria::ArcadeWorld::Battle::Placement {

struct Start {
    Vec3 position;
    Node* anchor = nullptr;  ///< What it may be attached to, if anything.
};

/// The given position unless that is zero, else the host's anchor, else the host's feet, else the world's origin.
Start FindStart(const CharacterBase* host, E_AnchorPoint anchorPoint, Vec3 startPosOverride);

/// An override of exactly 1 leaves the size to the host, and a row multiplier of 0 counts as 1. A negative size
/// mirrors left and right.
Vec3 Scale(const CharacterBase* host, bool inheritsScale, float rowMult, float scaleOverride);

}  // namespace Zentoria::ArcadeWorld::Battle::Placement
