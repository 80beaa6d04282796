#pragma once

#include <string_view>

#include "content/kit/Rig.h"

namespace Zentoria::Content {

/// What an enemy looks like. Its clips, anchors and HUD all follow from this.
struct EnemyModel {
    std::string_view path;  ///< Of a registered model made with `kit::Rigged`.
    kit::Rig rig;
    float scale = 1.0f;
};

/// By the key of its `EnemyData` row. One that has no model of its own looks like a slime.
EnemyModel EnemyModelOf(std::string_view key);

}  // namespace Zentoria::Content
