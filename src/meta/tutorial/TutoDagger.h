#pragma once

#include "Zentoria.h"

namespace Zentoria::ArcadeWorld::Interaction {
class EdibleItemBase;
}

namespace Zentoria::Tutorial {

/// Keeps the first weapon out of the field once the hunter has taken it, and out of his reach until the load has
/// told whether he has.
class TutoDagger : public BehaviourBase {
    void Start() override;

    Routine Co_HideIfTaken();

    Ref<EdibleItemBase> _pickup;  ///< On this node.
};

}  // namespace Zentoria::Tutorial
