#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

/// The plan of the pages that sprites and glyphs share. It only hands out places; the back end fills them.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int MaxTextureSize = 1024;
    /// Cells are aligned to this and repeat their edge this far, so that it is still a pixel in the smallest mip level.
    static constexpr int Margin = 4;

    struct Entry {
        std::shared_ptr<const Texture> texture;
        int page;
        glm::ivec2 corner;  ///< Of the cell, margin included.
        glm::ivec2 size;
    };

    static Atlas& Shared();

    /// None when the texture is too big.
    std::optional<AtlasPlace> Add(std::shared_ptr<const Texture> texture);

    /// In the order they were added.
    std::span<const Entry> Entries() const { return _entries; }
    int PageCount() const { return static_cast<int>(_pageTops.size()); }

private:
    /// A row of cells of about one height.
    struct Shelf {
        int page;
        glm::ivec2 next;
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 cell);

    std::vector<Entry> _entries;
    std::vector<Shelf> _shelves;
    std::vector<int> _pageTops;
};

}  // namespace Engine
