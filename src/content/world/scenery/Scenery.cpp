/*
 * Hangs ground, sea and props under one new node, all made from the same list of islands.
 */
#include "content/world/scenery/Scenery.h"

#include "content/world/scenery/Atmosphere.h"
#include "content/world/scenery/Ground.h"
#include "content/world/scenery/Planting.h"
#include "engine/scene/Node.h"

namespace Zentoria::Content {

void AddScenery(Node& parent) {
    using namespace scenery;
    // Shared because ground and sea receive the pointer itself, while the props get just a
    // reference for the call.
    const auto islands =
        std::make_shared<const std::vector<Island>>(Layout::Regions().begin(), Layout::Regions().end());
    Node& root = parent.AddChild("Scenery");
    AddGround(root.AddChild("Ground"), islands);
    Node& sea = root.AddChild("Sea");
    AddSea(sea, islands);
    sea.Add<Atmosphere>();
    AddProps(root.AddChild("Props"), *islands);
}

}  // namespace Zentoria::Content
