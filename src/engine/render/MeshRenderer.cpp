#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace Engine {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    Refile();
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->GetBounds().Transformed(GetNode().LocalToWorld()) : Bounds::Around(GetNode().Position(), {});
}

void MeshRenderer::Draw(DrawQueue& queue) const {
    if (_mesh) {
        queue.AddMesh(*_mesh, GetNode().LocalToWorld(), GetMaterial());
    }
}

}  // namespace Engine
