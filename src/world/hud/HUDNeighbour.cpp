#include "world/hud/HUDNeighbour.h"

#include "engine/render/Camera.h"
#include "runtime/camera/CameraManager.h"

namespace Zentoria::ArcadeWorld::ForCharacter {

void HUDNeighbour::SetLift(float pixels) {
    // At rest it stays where it was put, wherever the camera goes: most signs are never lifted.
    const bool staysAtRest = pixels == 0.0f && _lift == 0.0f && GetNode().LocalPosition() == _placedAt;
    _lift = pixels;
    const Camera* camera = CameraManager::MainCamera();
    if (_role != Role::Yielding || camera == nullptr || staysAtRest) {
        return;
    }
    Node& node = GetNode();
    const Node* parent = node.Parent();
    const Vec3 rest = parent != nullptr ? parent->TransformPoint(_restingPosition) : _restingPosition;
    // Pixels per metre upwards where it rests; it stays put when the camera looks straight down.
    const float perMetre = camera->WorldToScreen(rest + Math::Up).y - camera->WorldToScreen(rest).y;
    const Vec3 raised = rest + Math::Up * (perMetre > 1.0f ? pixels / perMetre : 0.0f);
    node.SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(raised) : raised);
    _placedAt = node.LocalPosition();
}

void HUDNeighbour::OnCreate() {
    _restingPosition = GetNode().LocalPosition();
    _placedAt = _restingPosition;
}

void HUDNeighbour::OnEnable() {
    _all.emplace_back(*this);
}

void HUDNeighbour::OnDisable() {
    SetLift(0.0f);
    _isPlaced = false;
    std::erase_if(_all, [this](const Ref<HUDNeighbour>& each) { return !each || each.Get() == this; });
}

}  // namespace Zentoria::ArcadeWorld::ForCharacter
