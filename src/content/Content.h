#pragma once

#include "Zentoria.h"

namespace Zentoria::Content {

/// Registers every resource and scene of the game. Nothing is built until it is first loaded.
void RegisterAll();

}  // namespace Zentoria::Content
