#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

/// The root of a tree of widgets. Within it, sibling order is draw order and the reverse of hit order.
///
/// A screen canvas covers the screen. It stands at the world's origin with scale 1 and its pivot at its centre, so
/// the world position of a widget is in canvas units from the middle of the screen. A world canvas is placed, sized
/// and scaled like any rectangle and is drawn before the screen canvases. A canvas inside another takes its space
/// from the outermost one, and leaves the sibling order only when it overrides sorting.
/// Disabling a canvas hides its tree without deactivating it.
class Canvas final : public Widget {
public:
    enum class Space { Screen, World };

    static constexpr Vec2 DefaultResolution{720.0f, 1280.0f};

    explicit Canvas(Space space = Space::Screen);

    /// The nearest canvas at or above the node, or null.
    static Canvas* Of(const Node& node);
    /// The outermost canvas at or above this one.
    Canvas& Root();
    const Canvas& Root() const;
    bool IsWorldSpace() const { return Root()._space == Space::World; }

    /// Higher orders are drawn later.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides) { _overridesSorting = overrides; }

    /// Such a canvas stands for another app in front: it alone takes taps while the app is paused.
    bool WorksWhilePaused() const { return _worksWhilePaused; }
    void SetWorksWhilePaused(bool works) { _worksWhilePaused = works; }

    /// A world canvas is seen and pressed through the main camera; this one stands in while there is none.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    /// Whether things in front hide a world canvas. By default it is drawn over the world.
    bool IsDepthTested() const { return _isDepthTested; }
    void SetDepthTested(bool tested) { _isDepthTested = tested; }

    /// Screen pixels per canvas unit; 1 for a world canvas.
    float ScaleFactor() const;

    /// Between screen pixels and the world position of a widget on this canvas. `ScreenToWorld` gives none when the
    /// pixel's ray misses the plane of a world canvas.
    Vec2 WorldToScreen(Vec3 world) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screen) const;
    /// The pixels around a rectangle that is given in the node's own space.
    Rect ToScreen(const Node& node, const Rect& local) const;

    /// `ToScreen` for many nodes of the canvas in a row, which looks up the canvas's scale and the screen once.
    class Projection {
    public:
        explicit Projection(const Canvas& canvas);
        Rect ToScreen(const Node& node, const Rect& local) const;

    private:
        const Canvas& _canvas;
        bool _isFlat;
        float _scale;
        Vec2 _middle;
    };

    /// Makes an outermost screen canvas cover the screen. The interface does so every frame.
    void FitScreen();

private:
    friend class CanvasScaler;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Node& moved, Node* oldParent, bool keptWorldPose) override;

    Camera* Viewer() const;

    Space _space;
    Vec2 _referenceResolution = DefaultResolution;
    int _sortingOrder = 0;
    bool _overridesSorting = false;
    bool _worksWhilePaused = false;
    bool _isDepthTested = false;
    Ref<Camera> _worldCamera;
};

/// Sets the size that a screen canvas is designed for. The canvas is scaled until that size just fits the screen and
/// grows along the other axis. A canvas without a scaler uses `Canvas::DefaultResolution`.
class CanvasScaler final : public Widget {
public:
    CanvasScaler();

    Vec2 ReferenceResolution() const { return _canvas->_referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

private:
    Ref<Canvas> _canvas;
};

}  // namespace Engine
