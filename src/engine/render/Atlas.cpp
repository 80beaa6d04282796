/*
 * Packs textures into square pages: each page is filled with shelves from 0 upwards, and each
 * shelf with cells from left to right. Places are never given back, so a place stays valid once it
 * is handed out.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int ShelfStep = 16;

// For values from 0: 38 in steps of 4 gives 40.
int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

std::optional<AtlasPlace> Atlas::Add(std::shared_ptr<const Texture> texture) {
    const glm::ivec2 size = texture->Size();
    if (std::max(size.x, size.y) > MaxTextureSize) {
        return std::nullopt;
    }
    // A texture of 30 x 30 gets a cell of 40 x 40, on a shelf at least 48 high.
    const glm::ivec2 cell(RoundUp(size.x + 2 * Margin, Margin), RoundUp(size.y + 2 * Margin, Margin));
    Shelf& shelf = ShelfFor(cell);
    const Vec2 corner(shelf.next + Margin);
    _entries.push_back({std::move(texture), shelf.page, shelf.next, cell});
    shelf.next.x += cell.x;
    return AtlasPlace{shelf.page, {corner / Vec2(PageSize), (corner + Vec2(size)) / Vec2(PageSize)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 cell) {
    const int height = RoundUp(cell.y, ShelfStep);
    for (Shelf& shelf : _shelves) {
        // A shelf may be up to a quarter too high, which limits the waste: a height of 64 accepts
        // 80, but not 96.
        if (shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.next.x + cell.x <= PageSize) {
            return shelf;
        }
    }
    auto top = std::ranges::find_if(_pageTops, [height](int used) { return used + height <= PageSize; });
    if (top == _pageTops.end()) {
        top = _pageTops.insert(top, 0);
    }
    _shelves.push_back({static_cast<int>(top - _pageTops.begin()), {0, *top}, height});
    *top += height;
    return _shelves.back();
}

}  // namespace Engine
