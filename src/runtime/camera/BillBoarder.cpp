/*
 * Copies the target camera's rotation to its node in the late update; `Start` replaces a target
 * set before it with the main camera.
 */
#include "runtime/camera/BillBoarder.h"

#include "engine/render/Camera.h"
#include "runtime/camera/CameraManager.h"

namespace Zentoria::Common {

void BillBoarder::SetTargetCamera(Camera* camera) {
    _targetCam = camera;
}

void BillBoarder::Start() {
    SetTargetCamera(CameraManager::MainCamera());
}

void BillBoarder::LateUpdate() {
    if (_isUse && _targetCam) {
        GetNode().SetRotation(_targetCam->GetNode().Rotation());
    }
}

}  // namespace Zentoria::Common
