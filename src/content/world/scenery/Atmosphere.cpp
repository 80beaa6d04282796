/*
 * Finds the point of the ground that the camera looks at and mixes the themes of the regions near
 * it into the shared lighting, the camera's clear colour and the sea's renderers. These are
 * collected once, on construction, so the sea has to exist by then.
 */
#include "content/world/scenery/Atmosphere.h"

#include "content/world/Layout.h"
#include "content/world/scenery/Theme.h"
#include "engine/render/Camera.h"

namespace Zentoria::Content::scenery {
namespace {

/// A stage's light reaches this far beyond its walkable ground.
constexpr float Reach = 9.0f;
/// The camera's way between two blends.
constexpr float Step = 0.1f;

}  // namespace

Atmosphere::Atmosphere() : _sea(GetNode().GetAllInChildren<Renderer>()) {}

void Atmosphere::LateUpdate() {
    Camera* camera = Camera::Main();
    // A level or rising view does not meet the ground ahead, and a level one would divide by zero
    // below.
    if (camera == nullptr || camera->GetNode().Forward().y >= 0.0f) {
        return;
    }
    const Vec3 eye = camera->GetNode().Position();
    const Vec3 forward = camera->GetNode().Forward();
    const Vec3 onGround = eye - forward * (eye.y / forward.y);
    const Vec2 point{onGround.x, onGround.z};
    if (_lastBlendedAt && Math::Distance(*_lastBlendedAt, point) < Step) {
        return;
    }
    _lastBlendedAt = point;

    Lighting& light = Lighting::Current();
    Color sea = camera->ClearColor();
    float total = 0.0f;
    for (const Layout::Region& region : Layout::Regions()) {
        const float weight = Math::SmoothStep(1.0f - Layout::EdgeDistance(region, point) / Reach);
        if (weight > 0.0f) {
            const Theme& theme = ThemeOf(region.stage);
            total += weight;
            // Makes a running weighted mean. The first region gets share 1 and so replaces the old
            // colours; with weights 1 and 0.25 the second gets 0.2. With no region in reach, the
            // old colours stay.
            const float share = weight / total;
            light.sunColor = Math::Lerp(light.sunColor, theme.light.sunColor, share);
            light.skyColor = Math::Lerp(light.skyColor, theme.light.skyColor, share);
            light.groundColor = Math::Lerp(light.groundColor, theme.light.groundColor, share);
            sea = Math::Lerp(sea, theme.sea, share);
        }
    }
    camera->SetClearColor(sea);
    for (Renderer* tile : _sea) {
        tile->SetColor(sea);
    }
}

void Atmosphere::OnDisable() {
    Lighting::Current() = {};
    // Forces a new blend once enabled again, even if the camera has not moved.
    _lastBlendedAt.reset();
}

}  // namespace Zentoria::Content::scenery
