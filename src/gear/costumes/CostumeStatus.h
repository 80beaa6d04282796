#pragma once

#include "Zentoria.h"

namespace Zentoria::Costume {

/// One costume that the player owns.
struct CostumeStatus {
    int CostumeID = -1;
};

}  // namespace Zentoria::Costume
