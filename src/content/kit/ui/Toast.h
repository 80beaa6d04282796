#pragma once

namespace Zentoria::Content::kit {

/// The settings and the view that `SimpleToastMessage::Show` needs.
void RegisterToast();

}  // namespace Zentoria::Content::kit
