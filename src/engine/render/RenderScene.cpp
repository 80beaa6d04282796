#include "engine/render/RenderScene.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Engine {

namespace {

constexpr float ChunkSize = 8.0f;
/// Chunks along a side of a region.
constexpr int RegionSize = 4;

/// How many renderers ahead the walk asks for the memory of a renderer, and half as many for that of its node: the
/// renderers and nodes lie all over the heap, and waiting for each in turn would cost more than drawing them.
constexpr std::size_t LookAhead = 8;

void DrawEach(std::span<Renderer* const> renderers, DrawQueue& queue) {
    const LayerMask layers = queue.GetSetup().layers;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (i + LookAhead < renderers.size()) {
            __builtin_prefetch(renderers[i + LookAhead]);
        }
        if (i + LookAhead / 2 < renderers.size()) {
            renderers[i + LookAhead / 2]->GetNode().Prefetch();
        }
        const Renderer& renderer = *renderers[i];
        if ((Layers::Mask(renderer.GetNode().Layer()) & layers) != 0) {
            renderer.DrawOrReport(queue);
        }
    }
}

}  // namespace

RenderScene& RenderScene::Current() {
    // Never destroyed: renderers may leave it while the statics are being torn down.
    static RenderScene& scene = *new RenderScene;
    return scene;
}

void RenderScene::Add(Renderer& renderer) {
    Remove(renderer);
    Join(renderer, renderer.IsStatic() ? Unfiled : Moving);
}

void RenderScene::Remove(Renderer& renderer) {
    if (renderer._group < 0) {
        return;
    }
    Group& group = _groups[std::exchange(renderer._group, -1)];
    Renderer* const last = group.members.back();
    last->_slot = renderer._slot;
    group.members[last->_slot] = last;
    group.members.pop_back();
    if (group.members.empty()) {
        group.bounds = {};
    }
}

void RenderScene::Draw(DrawQueue& queue) {
    FileNewcomers();
    DrawEach(_groups[Moving].members, queue);
    for (const Region& region : _regions) {
        if (!queue.SeesShadowOf(region.bounds)) {
            continue;
        }
        for (const int index : region.chunks) {
            const Group& chunk = _groups[index];
            if (!chunk.members.empty() && queue.SeesShadowOf(chunk.bounds)) {
                DrawEach(chunk.members, queue);
            }
        }
    }
}

void RenderScene::Join(Renderer& renderer, int group) {
    renderer._group = group;
    renderer._slot = static_cast<int>(_groups[group].members.size());
    _groups[group].members.push_back(&renderer);
}

void RenderScene::FileNewcomers() {
    for (Renderer* renderer : std::exchange(_groups[Unfiled].members, {})) {
        const Bounds bounds = renderer->WorldBounds();
        const Vec3 cell = bounds.Center() / ChunkSize;
        const std::pair<int, int> chunkCell{Math::FloorToInt(cell.x), Math::FloorToInt(cell.z)};
        const auto [chunk, isNew] = _groupOfChunk.try_emplace(chunkCell, static_cast<int>(_groups.size()));
        const std::pair<int, int> regionCell{Math::FloorToInt(cell.x / RegionSize),
                                             Math::FloorToInt(cell.z / RegionSize)};
        const auto [region, isNewRegion] = _regionOfChunk.try_emplace(regionCell, static_cast<int>(_regions.size()));
        if (isNewRegion) {
            _regions.emplace_back();
        }
        if (isNew) {
            _groups.emplace_back();
            _regions[region->second].chunks.push_back(chunk->second);
        }
        Join(*renderer, chunk->second);
        _groups[chunk->second].bounds.Include(bounds);
        _regions[region->second].bounds.Include(bounds);
    }
}

}  // namespace Engine
