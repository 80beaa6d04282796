#pragma once

#include "Zentoria.h"

namespace Zentoria::Tutorial {

/// Keeps the first weapon out of the field once the hunter has taken it.
class TutoDagger : public BehaviourBase {
    void Start() override;

    Routine Co_HideIfTaken();
};

}  // namespace Zentoria::Tutorial
