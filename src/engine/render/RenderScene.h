#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/render/Bounds.h"

namespace Engine {

class DrawQueue;
class Renderer;

/// Every enabled renderer. Static ones are grouped in square chunks of the ground, which are culled as a whole, and the
/// chunks in square regions, which are culled before them.
class RenderScene {
public:
    static RenderScene& Current();

    void Add(Renderer& renderer);
    /// Harmless for one that is not here.
    void Remove(Renderer& renderer);

    /// Lets the renderers on the queue's layers draw.
    void Draw(DrawQueue& queue);

private:
    struct Group {
        std::vector<Renderer*> members;
        Bounds bounds;
    };

    struct Region {
        std::vector<int> chunks;  ///< Their groups.
        Bounds bounds;            ///< Around all that was ever filed in it.
    };

    static constexpr int Moving = 0;
    /// Static renderers wait here for the next picture, since they may be put in place after being enabled.
    static constexpr int Unfiled = 1;
    static constexpr int FirstChunk = 2;

    void Join(Renderer& renderer, int group);
    void FileNewcomers();

    std::vector<Group> _groups{FirstChunk};
    std::map<std::pair<int, int>, int> _groupOfChunk;
    std::vector<Region> _regions;
    std::map<std::pair<int, int>, int> _regionOfChunk;  ///< By the region's cell.
};

}  // namespace Engine
