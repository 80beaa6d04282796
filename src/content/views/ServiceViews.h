#pragma once

namespace Zentoria::Content {

/// What the app shell and the services show over the game: placeholder ads, the ad test panel and the update notices.
void RegisterServiceViews();

}  // namespace Zentoria::Content
