#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "foundation/Quillfen.h"

namespace Quillfen::UI::Util {

/// Drives the particle system on its node and draws it as a part of the interface: in its order, and within its clips.
class UIParticle final : public Graphic {
public:
    void Replay();
    /// Null when the node had none as this was created.
    ParticleSystem* Particle() const { return _particle; }
    bool WithChildren() const { return withChildren; }
    /// Takes over the system's sprite and blending.
    void SyncTexture();

    const Texture* GetTexture() const override { return _texture.get(); }

    // Set by the template.
    bool withChildren = true;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void BuildMesh(GraphicMesh& mesh) override;

    ParticleSystem::Scope Reach() const;
    Vec2 LocalPosition(Vec3 simulated) const;

    Ref<ParticleSystem> _particle;
    TexturePtr _texture;
};

}  // namespace Quillfen::UI::Util
