/*
 * Simulates a particle system by hand and turns its particles into quads of an interface mesh.
 * `OnCreate` finds the system and takes over its texture; then each `LateUpdate` advances it and
 * marks the mesh dirty, so that `BuildMesh` draws the new state. Without a particle system on the
 * node, all of these steps do nothing.
 */
#include "foundation/ui/UIParticle.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace Quillfen::UI::Util {

void UIParticle::OnCreate() {
    _particle = GetNode().Get<ParticleSystem>();
    if (_particle) {
        // The system's own renderer would otherwise draw the particles a second time, outside the
        // interface.
        _particle->SetRendererEnabled(false);
        SyncTexture();
    }
}

// Has to be called again after the sprite or the blending in the settings changes, since
// `OnCreate` copies them just once. A system without a sprite gets a disc.
void UIParticle::SyncTexture() {
    if (_particle) {
        const ParticleSettings& settings = _particle->settings;
        _texture = (settings.sprite ? settings.sprite : Sprite::Of(Sprite::Shape::Disc))->GetTexture();
        SetAdditive(settings.additive);
    }
}

void UIParticle::Replay() {
    if (_particle) {
        _particle->Restart(Reach());
    }
}

void UIParticle::LateUpdate() {
    if (_particle) {
        _particle->Simulate(_particle->settings.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta(), Reach());
        MarkMeshDirty();
    }
}

void UIParticle::BuildMesh(GraphicMesh& mesh) {
    if (!_particle || !IsActiveAndEnabled()) {
        return;
    }
    const Canvas* canvas = Canvas::Of(GetNode());
    const bool scalesShape = canvas != nullptr && _particle->settings.scaling == ParticleSettings::Scaling::Shape;
    // With shape scaling, the canvas factor is divided out of the positions but not out of the
    // sizes: at a factor of 2, a particle at local x 100 is drawn at 50.
    const float scale = scalesShape ? canvas->ScaleFactor() : 1.0f;
    for (const ParticleSystem::Particle& particle : _particle->Particles()) {
        const Vec2 center = LocalPosition(particle.position) / scale;
        const Rect tile = _particle->CurrentTile(particle);
        const Color color = _particle->CurrentColor(particle);
        // A square is turned and then stretched, so a turned oblong comes out sheared.
        const float cos = std::cos(-particle.rotation * Math::DegToRad);
        const float sin = std::sin(-particle.rotation * Math::DegToRad);
        // The corners are half diagonals turned by the negated rotation, so a positive one turns
        // clockwise. For a half size of 5, `upperRight` is (5, 5) at 0 degrees and (5, -5) at 90.
        // The other two corners are their opposites.
        const Vec2 half = _particle->CurrentSize(particle) * 0.5f;
        const Vec2 upperRight = half * Vec2(cos - sin, sin + cos);
        const Vec2 lowerRight = half * Vec2(cos + sin, sin - cos);
        mesh.vertices.push_back({center - upperRight, tile.min, color});
        mesh.vertices.push_back({center - lowerRight, {tile.min.x, tile.max.y}, color});
        mesh.vertices.push_back({center + upperRight, tile.max, color});
        mesh.vertices.push_back({center + lowerRight, {tile.max.x, tile.min.y}, color});
        mesh.CloseQuad();
    }
}

ParticleSystem::Scope UIParticle::Reach() const {
    return withChildren ? ParticleSystem::Scope::WithChildren : ParticleSystem::Scope::Self;
}

// Particles simulated in this node's space are already local. Those of another node go through
// world space first, and a null space means that they are in world space already.
Vec2 UIParticle::LocalPosition(Vec3 simulated) const {
    const Node* space = _particle->SimulationSpace();
    if (space == &GetNode()) {
        return Vec2(simulated);
    }
    return Vec2(GetNode().InverseTransformPoint(space != nullptr ? space->TransformPoint(simulated) : simulated));
}

}  // namespace Quillfen::UI::Util
