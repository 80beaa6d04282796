#pragma once

#include <functional>

#include "Zentoria.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Zentoria::Content::scenery {

/// Draws a mesh in world space that is not made until it first comes into sight, which spares the start its time.
class LazyMeshRenderer final : public Renderer {
public:
    /// `make` gives null for nothing to draw.
    LazyMeshRenderer(const Bounds& bounds, const Material& material, std::function<MeshPtr()> make)
        : Renderer(material), _bounds(bounds), _make(std::move(make)) {}

    Bounds WorldBounds() const override { return _bounds; }
    void Draw(DrawQueue& queue) const override;

private:
    Bounds _bounds;
    mutable std::function<MeshPtr()> _make;
    mutable MeshPtr _mesh;
};

}  // namespace Zentoria::Content::scenery
