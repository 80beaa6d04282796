/*
 * Gathers the views and the interface of a frame, and counts what drawing them takes. `Gather`
 * fills a view for each enabled camera with a target, then the screen's, and then lets listeners
 * fill the interface list; `GatherOnly` fills a single view. Both first set the view count to zero
 * and reuse the queues already there, so `Views` spans just those taken since.
 */
#include "engine/render/RenderFrame.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"

namespace Engine {

namespace {

/// Of the picture's height. A camera with a target shows something up close, which takes a bolder line.
constexpr float ScreenOutline = 2.7f / 1280.0f;
constexpr float TargetOutline = 1.0f / 150.0f;

void Fill(DrawQueue& queue, const Camera& camera) {
    const glm::ivec2 size = camera.PixelSize();
    queue.Begin({.viewpoint = camera.GetViewpoint(),
                 .size = size,
                 .target = camera.Target().get(),
                 .clearColor = camera.ClearColor(),
                 .layers = camera.CullingMask(),
                 .lighting = camera.GetLighting(),
                 .focus = camera.FocusSphere(),
                 .outlineWidth = static_cast<float>(size.y) * (camera.Target() ? TargetOutline : ScreenOutline)});
    RenderScene::Current().Draw(queue);
    queue.End();
}

// A pass without triangles is not drawn, so it adds no draw call.
void Count(RenderFrame::Cost& cost, int triangles) {
    cost.drawCalls += triangles > 0 ? 1 : 0;
    cost.triangles += triangles;
}

void Count(RenderFrame::Cost& cost, const DrawList::Geometry& geometry, LayerMask layers) {
    for (const DrawList::Batch& batch : geometry.batches) {
        // A batch on a layer that the view leaves out counts as no triangles, and so as no draw
        // call either.
        Count(cost, (Layers::Mask(batch.layer) & layers) != 0 ? batch.indexCount / 3 : 0);
    }
}

}  // namespace

Event<DrawList&>& RenderFrame::OnDrawInterface() {
    static Event<DrawList&> event;
    return event;
}

// The result holds until the next gathering, which refills this queue and may move it in memory.
const DrawQueue& RenderFrame::GatherOnly(const Camera& camera) {
    _viewCount = 0;
    DrawQueue& view = NextView();
    Fill(view, camera);
    return view;
}

void RenderFrame::Gather() {
    _viewCount = 0;
    for (const Camera* camera : Camera::AllEnabled()) {
        if (camera->Target()) {
            Fill(NextView(), *camera);
        }
    }
    // Taken only after the targets' views: `NextView` may grow the vector, which would leave an
    // earlier reference dangling. It also puts the screen last.
    DrawQueue& screen = NextView();
    if (const Camera* camera = Camera::Main()) {
        Fill(screen, *camera);
    } else {
        screen.Begin(
            {.size = glm::max(Screen::Size(), 1), .clearColor = Lighting::Current().outlineColor, .layers = 0});
    }

    _interface.Clear();
    OnDrawInterface()(_interface);
}

RenderFrame::Cost RenderFrame::GetCost() const {
    // The outline pass counts as one draw call of one triangle in each view.
    constexpr int outlinePassTriangles = 1;
    Cost cost;
    for (const DrawQueue& view : Views()) {
        Count(cost, view.Shadows().triangles);
        Count(cost, view.Opaque().triangles);
        Count(cost, view.Translucent().triangles);
        Count(cost, outlinePassTriangles);
        // Canvases in the world count once for each view without a target; those in screen space
        // are added once, after the loop.
        if (view.GetSetup().target == nullptr) {
            Count(cost, _interface.In(DrawList::Space::World), view.GetSetup().layers);
            Count(cost, _interface.In(DrawList::Space::WorldOverlay), view.GetSetup().layers);
        }
    }
    Count(cost, _interface.In(DrawList::Space::Screen), Layers::All);
    return cost;
}

DrawQueue& RenderFrame::NextView() {
    // Queues beyond the count are left from earlier frames and keep their memory, so the vector
    // grows only when a frame has more views than any before.
    if (_viewCount == _views.size()) {
        _views.emplace_back();
    }
    return _views[_viewCount++];
}

}  // namespace Engine
