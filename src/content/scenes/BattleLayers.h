#pragma once

namespace Zentoria::Content {

/// The empty parents of bullets and effects.
void RegisterBattleLayers();

}  // namespace Zentoria::Content
