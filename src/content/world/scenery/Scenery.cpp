#include "content/world/scenery/Scenery.h"

#include "content/world/scenery/Atmosphere.h"
#include "content/world/scenery/Ground.h"
#include "content/world/scenery/Planting.h"
#include "engine/scene/Node.h"

namespace Zentoria::Content {

void AddScenery(Node& parent) {
    using namespace scenery;
    const std::vector<Island> islands(Layout::Regions().begin(), Layout::Regions().end());
    Node& root = parent.AddChild("Scenery");
    Node& ground = root.AddChild("Ground");
    for (const Island& island : islands) {
        AddGround(ground, island);
    }
    Node& sea = root.AddChild("Sea");
    AddSea(sea, islands);
    sea.Add<Atmosphere>();
    AddProps(root.AddChild("Props"), islands);
}

}  // namespace Zentoria::Content
