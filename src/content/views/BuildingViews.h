#pragma once

namespace Zentoria::Content {

/// The view in which a building is upgraded.
void RegisterBuildingViews();

}  // namespace Zentoria::Content
