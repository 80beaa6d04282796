#include "content/scenes/CameraRig.h"

#include "engine/render/Camera.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/camera/Tracker.h"

namespace Zentoria::Content {

namespace {

void BuildCameraRig(Node& root) {
    // Enemies are culled around the point 18 units ahead of the camera, which these angles put on the hunter.
    auto& tracker = root.Add<Tracker>();
    tracker._azimuth = 0.0f;
    tracker._elevation = 40.0f;
    tracker._radius = 26.0f;
    tracker._moveSpeed = 80.0f;
    tracker._beginOffset = {0.0f, 0.5f, 0.0f};
    tracker._changeCurve = Curve::EaseInOut();
    tracker._childRoot = root.AddChild("Glide");

    auto& rig = root.Add<CameraManager>();
    rig._tracker = tracker;
    rig._mainCamera = tracker._childRoot->AddChild("MainCamera").Add<Camera>();
    rig._mainCamera->SetFieldOfView(36.0f);
    // A phone taller than 9:16 sees more ground above and below, and no less at the sides, where buttons stand.
    rig._mainCamera->SetNarrowestAspect(9.0f / 16.0f);
    rig._mainCamera->SetClipPlanes(3.0f, 70.0f);
    rig._uiCamera = root.AddChild("UICamera").Add<Camera>();
    rig._uiCamera->SetCullingMask(0);
}

}  // namespace

void RegisterCameraRig() {
    Template::Register(CameraManager::ORIGIN_PATH, BuildCameraRig);
}

}  // namespace Zentoria::Content
