#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "economy/chests/E_ChestOpenState.h"

namespace Zentoria::Chest {

/// One chest in a slot of the chest store. Times are `DateTime` ticks on the local clock.
struct ChestStatus {
    int ID_Chest = -1;  ///< Its row of the chest table.
    int SlotIndex = -1;
    E_ChestOpenState State = E_ChestOpenState::Revealing;
    std::int64_t RevealStartTimeTick = -1;
    std::int64_t RevealFinishTimeTick = -1;
};

}  // namespace Zentoria::Chest
