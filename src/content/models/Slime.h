#pragma once

#include "content/kit/Rig.h"

namespace Zentoria::Content {

/// A drop of jelly on the blob rig.
kit::Model SlimeModel(Color color);
/// Twice the size, cross and crowned.
kit::Model SlimeKingModel(Color color);

/// "Models/Enemies/Slime" and "Models/Enemies/SlimeKing".
void RegisterSlimeModels();

}  // namespace Zentoria::Content
