#pragma once

namespace Zentoria::Content {

/// The cheat panel and the damage meter.
void RegisterCheatViews();

}  // namespace Zentoria::Content
