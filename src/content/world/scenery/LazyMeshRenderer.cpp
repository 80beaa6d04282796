/*
 * Makes the mesh on the first draw that sees the bounds, then queues the kept mesh on each draw.
 */
#include "content/world/scenery/LazyMeshRenderer.h"

#include <utility>

#include "engine/render/DrawQueue.h"

namespace Zentoria::Content::scenery {

void LazyMeshRenderer::Draw(DrawQueue& queue) const {
    if (_make && queue.Sees(_bounds)) {
        // Emptying `_make` first means it runs once, even if it gives null, and then frees what it
        // captured.
        _mesh = std::exchange(_make, nullptr)();
    }
    if (_mesh) {
        queue.AddMesh(*_mesh, Mat4(1.0f), GetMaterial(), _mesh->GetBounds());
    }
}

}  // namespace Zentoria::Content::scenery
