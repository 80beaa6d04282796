#pragma once

#include <string>

#include "Zentoria.h"
#include "engine/render/Sprite.h"

namespace Zentoria::ForBuilding {

/// One line of the upgrade view: what the next level brings.
struct BuildingUpgradeInfo {
    SpritePtr Icon;
    std::string Label;
};

}  // namespace Zentoria::ForBuilding
