#pragma once

#include "content/world/Layout.h"
#include "content/world/scenery/Field.h"

namespace Zentoria::Content::scenery {

inline constexpr float SeaLevel = -1.1f;
/// The bank is a step up all round the walkable ground, which shows the player where that ends.
inline constexpr float BankHeight = 0.32f;

/// The outlines of one region, each as a rough distance from it.
struct Island {
    explicit Island(const Layout::Region& plan);

    const Layout::Region& region;
    std::vector<Vec2> landmarks;  ///< The land and its bank make room for them.
    Field walkable;
    Field trails;
    Field land;  ///< Out to the cliffs.
    Field bank;
    Field ponds;  ///< The holes in the land, and a little of their shores.
};

}  // namespace Zentoria::Content::scenery
