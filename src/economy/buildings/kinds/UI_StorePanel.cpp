/*
 * Gives the label's canvas the UI camera and copies that camera's rotation once, in Init; later
 * turns of the camera are not followed here.
 */
#include "economy/buildings/kinds/UI_StorePanel.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "runtime/camera/CameraManager.h"

namespace Zentoria::ForBuilding {

void UI_StorePanel::Init() {
    _canvas->SetWorldCamera(CameraManager::UICamera());
    GetNode().SetRotation(CameraManager::UICamera()->GetNode().Rotation());
}

void UI_StorePanel::SetLabel(std::string_view text) {
    TMP_StackInfo->SetText(text);
}

}  // namespace Zentoria::ForBuilding
