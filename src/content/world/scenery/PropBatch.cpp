/*
 * Works out the world bounds of each prop once, so that a draw only hands the queue each mesh with
 * its own bounds. Each item must have a mesh.
 */
#include "content/world/scenery/PropBatch.h"

#include "engine/render/DrawQueue.h"

namespace Zentoria::Content::scenery {

PropBatch::PropBatch(std::vector<Item> items) : _items(std::move(items)) {
    _items.shrink_to_fit();
    _itemBounds.reserve(_items.size());
    for (const Item& item : _items) {
        // Fills the list and widens the batch's bounds in one step, which keeps both in the order
        // of the items.
        _bounds.Include(_itemBounds.emplace_back(item.mesh->GetBounds().Transformed(item.toWorld)));
    }
}

void PropBatch::Draw(DrawQueue& queue) const {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        queue.AddMesh(*_items[i].mesh, _items[i].toWorld, *_items[i].finish, _itemBounds[i]);
    }
}

}  // namespace Zentoria::Content::scenery
