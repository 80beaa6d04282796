#pragma once

#include "content/kit/Rig.h"

namespace Zentoria::Content {

/// A grumpy toadstool on the plant rig.
kit::Model MushroomModel(Color capColor);

/// "Models/Enemies/Mushroom".
void RegisterMushroomModels();

}  // namespace Zentoria::Content
