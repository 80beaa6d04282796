#include "meta/lobby/LobbyViewManager.h"

namespace Zentoria::UI {

void LobbyViewManager::OpenMenu_WorldMapView() {
    // TODO(world): MinimapManager::ShowMinimap();
}

}  // namespace Zentoria::UI
