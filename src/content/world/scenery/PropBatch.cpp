#include "content/world/scenery/PropBatch.h"

#include "engine/render/DrawQueue.h"

namespace Zentoria::Content::scenery {

PropBatch::PropBatch(std::vector<Item> items) : _items(std::move(items)) {
    _items.shrink_to_fit();
    for (const Item& item : _items) {
        _bounds.Include(item.mesh->GetBounds().Transformed(item.toWorld));
    }
}

void PropBatch::Draw(DrawQueue& queue) const {
    for (const Item& item : _items) {
        queue.AddMesh(*item.mesh, item.toWorld, *item.finish);
    }
}

}  // namespace Zentoria::Content::scenery
