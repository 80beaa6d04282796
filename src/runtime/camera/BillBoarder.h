#pragma once

#include "Zentoria.h"
#include "runtime/LateOrder.h"

namespace Engine {
class Camera;
}

namespace Zentoria::Common {

/// Keeps its node turned as the camera is, so that it is seen flat on.
class BillBoarder : public BehaviourBase {
public:
    static constexpr int LateUpdateOrder = LateOrder::FacingTheCamera;

    bool IsUse() const { return _isUse; }
    void SetIsUse(bool isUse) { _isUse = isUse; }
    Camera* TargetCamera() const { return _targetCam; }
    void SetTargetCamera(Camera* camera);

    // Set by the template.
    bool _isUse = true;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Camera> _targetCam;
};

}  // namespace Zentoria::Common
