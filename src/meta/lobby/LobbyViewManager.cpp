/*
 * Opens the world map by passing the request on to `MinimapManager`.
 */
#include "meta/lobby/LobbyViewManager.h"

#include "world/minimap/MinimapManager.h"

namespace Zentoria::UI {

void LobbyViewManager::OpenMenu_WorldMapView() {
    MinimapManager::ShowMinimap();
}

}  // namespace Zentoria::UI
