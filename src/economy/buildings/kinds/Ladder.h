#pragma once

#include "economy/buildings/BuildingBase.h"

namespace Zentoria::ForBuilding {

/// A way up a cliff. It does nothing itself: the shortcuts are part of its full model, and so appear with it.
class Ladder final : public BuildingBase {
public:
    int MaxLevel() const override { return 1; }
};

}  // namespace Zentoria::ForBuilding
