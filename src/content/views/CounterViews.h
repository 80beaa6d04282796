#pragma once

namespace Zentoria::Content {

/// The experience bar and the column of counters, at the top of the main screen.
void RegisterCounterViews();

}  // namespace Zentoria::Content
