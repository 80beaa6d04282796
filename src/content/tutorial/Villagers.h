#pragma once

#include "Zentoria.h"

/// The two people who give quests.
namespace Zentoria::Content {

void RegisterVillagers();

void AddCaptain(Node& parent, Vec3 place);
/// He waits at `place` until the bonfire is built.
void AddElder(Node& parent, Vec3 place);

}  // namespace Zentoria::Content
