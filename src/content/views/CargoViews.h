#pragma once

namespace Zentoria::Content {

/// The cargo bar with its list, at the bottom of the main screen.
void RegisterCargoViews();

}  // namespace Zentoria::Content
