#pragma once

#include <vector>

#include "content/kit/Shape.h"

namespace Zentoria::Content::scenery {

/// Something that stands about. Its front is toward the camera, -z.
struct Prop {
    /// `frequency` is relative to the others of its list.
    Prop(const kit::Shape& shape, float frequency = 1.0f, const kit::Shape& glowingShape = {});

    /// For what has a face or a front: it is turned only a little.
    Prop Facing() &&;
    /// For a plant underfoot, which bends as the hunter walks through it.
    Prop Swaying() &&;

    MeshPtr mesh;
    MeshPtr glow;  ///< Unlit; null for most.
    float weight;
    float maxTurn = 180.0f;
    bool sways = false;
};

struct PropSet {
    std::vector<Prop> landmarks;  ///< About 1.5 in radius.
    std::vector<Prop> tall;       ///< On the bank, where they hide no walkable ground.
    std::vector<Prop> low;        ///< On the rest of the bank.
    std::vector<Prop> litter;     ///< Underfoot, in clumps.
    std::vector<Prop> onTrails;
};

PropSet MakeProps(int stage);

}  // namespace Zentoria::Content::scenery
