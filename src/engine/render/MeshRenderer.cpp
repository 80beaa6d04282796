/*
 * Hands a mesh to the draw queue with its node's matrix and a world box, which is cached until the
 * node's version or the mesh's serial changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace Engine {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    // A static renderer is filed by its box, which has just changed.
    Refile();
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box is a point at the node, so it can still be filed by place.
    return _mesh ? CachedWorldBounds() : Bounds::Around(GetNode().Position(), {});
}

void MeshRenderer::Draw(DrawQueue& queue) const {
    if (_mesh) {
        queue.AddMesh(*_mesh, GetNode().LocalToWorld(), GetMaterial(), CachedWorldBounds());
    }
}

// Needs a mesh; both callers check for one first.
const Bounds& MeshRenderer::CachedWorldBounds() const {
    const std::uint32_t version = GetNode().Version();
    if (!_boundsAreKnown || version != _boundsNodeVersion || _mesh->Serial() != _boundsMeshSerial) {
        _worldBounds = _mesh->GetBounds().Transformed(GetNode().LocalToWorld());
        _boundsNodeVersion = version;
        _boundsMeshSerial = _mesh->Serial();
        _boundsAreKnown = true;
    }
    return _worldBounds;
}

}  // namespace Engine
