#pragma once

namespace Zentoria::Content::kit {

/// The settings and the view that `SimpleLoading` needs.
void RegisterLoadingOverlay();

}  // namespace Zentoria::Content::kit
