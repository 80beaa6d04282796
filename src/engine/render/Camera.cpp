/*
 * Keeps the enabled cameras in the order they were enabled, and converts between world and
 * picture. Every conversion builds a fresh `Viewpoint` from the lens, the node's pose and the
 * picture's shape, so a moved node or a resized screen takes effect at once.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <vector>

#include "engine/core/Screen.h"

namespace Engine {

namespace {

std::vector<Camera*>& Enabled() {
    // Never destroyed: cameras may leave it while the statics are being torn down.
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

}  // namespace

Camera::~Camera() {
    // Erasing a camera that is no longer listed does nothing.
    std::erase(Enabled(), this);
}

Camera* Camera::Main() {
    // Searched from the back, so that the camera enabled last wins.
    const auto found = std::find_if(Enabled().rbegin(), Enabled().rend(),
                                    [](const Camera* each) { return !each->_target && each->_cullingMask != 0; });
    return found != Enabled().rend() ? *found : nullptr;
}

std::span<Camera* const> Camera::AllEnabled() {
    return Enabled();
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _lens.nearClip = nearClip;
    _lens.farClip = farClip;
}

void Camera::SetFocus(Node* node, Vec3 offset, float radius) {
    _focus = node;
    _focusOffset = offset;
    _focusRadius = radius;
}

Vec4 Camera::FocusSphere() const {
    return _focus && _focus->IsActiveInHierarchy() ? Vec4(_focus->Position() + _focusOffset, _focusRadius) : Vec4(0.0f);
}

glm::ivec2 Camera::PixelSize() const {
    // A screen of size 0 counts as one pixel, since `Aspect` and `ScreenToWorld` divide by this.
    return _target ? _target->Size() : glm::max(Screen::Size(), 1);
}

float Camera::Aspect() const {
    const Vec2 size(PixelSize());
    return size.x / size.y;
}

Viewpoint Camera::GetViewpoint() const {
    Viewpoint viewpoint = _lens;
    viewpoint.position = GetNode().Position();
    viewpoint.rotation = GetNode().Rotation();
    viewpoint.aspect = Aspect();
    // Keeps the width that the narrowest shape would see. With 60 degrees, a narrowest aspect of 1
    // and a picture of 0.5, the half width is 0.577, the half height 1.155, and the field of view
    // becomes about 98 degrees.
    if (viewpoint.aspect < _narrowestAspect) {
        const float halfWidth = std::tan(viewpoint.fieldOfView * 0.5f * Math::DegToRad) * _narrowestAspect;
        viewpoint.fieldOfView = 2.0f * std::atan(halfWidth / viewpoint.aspect) * Math::RadToDeg;
    }
    return viewpoint;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    // The factor 1 leaves the distance in z as it is.
    return WorldToViewport(world) * Vec3(PixelSize(), 1.0f);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    return ViewportToWorld(screen / Vec3(PixelSize(), 1.0f));
}

Camera::SightLine Camera::ScreenToRay(Vec2 screen) const {
    // The z of a screen position is a distance ahead, so the clip distances give a point on each
    // plane.
    const Vec3 origin = ScreenToWorld({screen, _lens.nearClip});
    return {origin, Math::Normalize(ScreenToWorld({screen, _lens.farClip}) - origin)};
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
