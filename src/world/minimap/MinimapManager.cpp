/*
 * Passes the map's two nodes on to the view; a null one is logged and a missing view is passed
 * over silently, and in both cases the view keeps what it followed before.
 */
#include "world/minimap/MinimapManager.h"

#include "runtime/views/ViewManager.h"
#include "world/minimap/MinimapView.h"

namespace Zentoria::UI {

void MinimapManager::Remap(Node* playerTrans, Node* worldCenterPoint) {
    if (playerTrans == nullptr) {
        Log::Error("[MinimapManager - Init] playerTrans 가 널입니다.");
    } else if (worldCenterPoint == nullptr) {
        Log::Error("[MinimapManager - Init] worldCenterPoint 가 널입니다.");
    } else if (MinimapView* view = ViewManager::GetView<MinimapView>()) {
        view->Remap(*playerTrans, *worldCenterPoint);
    }
}

void MinimapManager::ShowMinimap() {
    ViewManager::ShowView<MinimapView>();
}

}  // namespace Zentoria::UI
