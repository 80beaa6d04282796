#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawQueue.h"

namespace Engine {

class Camera;

/// All that is to be drawn in one frame, gathered without a graphics device. A host keeps one, refills it at
/// `Application::OnDraw`, and hands it to the back end if it has a screen.
class RenderFrame {
public:
    struct Cost {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Fires once in every `Gather`, for the interface to add its canvases. Listeners change nothing in the game.
    static Event<DrawList&>& OnDrawInterface();

    /// Collects what the cameras and the interface show now. It does not allocate once it is warm.
    void Gather();
    /// Collects what that one camera shows, and no interface.
    const DrawQueue& GatherOnly(const Camera& camera);

    /// The cameras that draw into textures, then the screen's (which is there even without a camera).
    std::span<const DrawQueue> Views() const { return {_views.data(), _viewCount}; }
    const DrawList& Interface() const { return _interface; }
    /// What the back end will be asked for, shadows and outlines included.
    Cost GetCost() const;

private:
    DrawQueue& NextView();

    std::vector<DrawQueue> _views;
    std::size_t _viewCount = 0;
    DrawList _interface;
};

}  // namespace Engine
