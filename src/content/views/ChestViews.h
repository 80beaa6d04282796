#pragma once

namespace Zentoria::Content {

/// The chest store's screen and the two that show what a chest held.
void RegisterChestViews();

}  // namespace Zentoria::Content
