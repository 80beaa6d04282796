#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld {
class StageBlocker;
}

namespace Zentoria::Content {

/// A gate in the style of the stage that it leads to (2 and up), across a passage 7 wide. At a yaw of 0 the hunter
/// comes from the south, and the doors swing away from him. List it in the world's `_stageBlockers`.
ArcadeWorld::StageBlocker& AddGate(Node& parent, int targetStage, Vec3 position, float yawDegrees);

}  // namespace Zentoria::Content
