#pragma once

namespace Zentoria::Content {

/// The world map, drawn from the plan of the islands.
void RegisterMapView();

}  // namespace Zentoria::Content
