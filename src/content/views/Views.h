#pragma once

namespace Zentoria::Content {

/// Registers the game's canvas and every view on it.
void RegisterViews();

}  // namespace Zentoria::Content
