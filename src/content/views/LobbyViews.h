#pragma once

namespace Zentoria::Content {

/// The main screen's menu, the low-health warning, the two explaining toasts and the hunter's figures.
void RegisterLobbyViews();

}  // namespace Zentoria::Content
