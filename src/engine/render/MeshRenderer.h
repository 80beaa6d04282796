#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its node: `node.Add<MeshRenderer>(mesh, Material{.gloss = 1, .outline = true})`.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, const Material& material = {}) : Renderer(material), _mesh(std::move(mesh)) {}

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) const override;

private:
    /// The mesh's box in the world, worked out again only when the node or the mesh changes: most never move.
    const Bounds& CachedWorldBounds() const;

    MeshPtr _mesh;
    mutable Bounds _worldBounds;
    mutable std::uint32_t _boundsNodeVersion = 0;
    mutable std::uint64_t _boundsMeshSerial = 0;
    mutable bool _boundsAreKnown = false;
};

}  // namespace Engine
