#pragma once

#include <vector>

#include "Zentoria.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Zentoria::Content::scenery {

/// Draws the props of one square of ground, which share their meshes with all others and need no nodes.
class PropBatch final : public Renderer {
public:
    struct Item {
        MeshPtr mesh;
        Mat4 toWorld;
        const Material* finish;  ///< One of the constants.
    };

    explicit PropBatch(std::vector<Item> items);

    Bounds WorldBounds() const override { return _bounds; }
    void Draw(DrawQueue& queue) const override;

private:
    std::vector<Item> _items;
    std::vector<Bounds> _itemBounds;  ///< In the world, in the order of the items.
    Bounds _bounds;
};

}  // namespace Zentoria::Content::scenery
