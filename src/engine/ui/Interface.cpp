/*
 * Draws the enabled canvases, finds what lies under a pixel and measures what can be seen, all
 * from one list that canvases join and leave. Drawing goes from the back canvas to the front one
 * and paints a node before its children; hit testing runs the same order backwards, so the first
 * hit is the topmost. A canvas with its own sorting is skipped by its parent's walk and handled as
 * a separate start, which is why the state of the nodes above it is gathered by climbing. The
 * walks must agree on what hides a node, so a new rule belongs in the shared helpers.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/YieldsToWorld.h"

namespace Engine::Interface {

namespace {

/// Less than this does not change a pixel.
constexpr float MinAlpha = 0.5f / 255.0f;
/// A world canvas whose pivot is further than this outside the picture, in screen sizes, is not drawn.
constexpr float WorldCanvasMargin = 0.6f;

// Built on first use, so it exists whatever the order of static initialisation. The pointers do
// not own: a canvas must be unregistered before it is destroyed.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Folds a part that is absent and one that is disabled into null, so that callers treat both
// alike.
template <class T>
T* IfEnabled(const Ref<T>& part) {
    T* component = part;
    return component != nullptr && component->IsEnabled() ? component : nullptr;
}

// Rectangles that do not meet give an inverted result: x from 0 to 10 against 20 to 30 gives 20 to
// 10, a width of -10. Test it with IsEmpty before using it.
Rect Intersect(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const Rect& rect) {
    return rect.Width() <= 0.0f || rect.Height() <= 0.0f;
}

/// The upright rectangle around a transformed one.
Rect Transform(const Mat4& matrix, const Rect& rect) {
    const Vec2 center(matrix * Vec4(rect.Center(), 0.0f, 1.0f));
    // Each axis adds its absolute share to both extents. A 100 by 20 rectangle turned by 90
    // degrees has the axes (0, 1) and (-1, 0), so its half size is (10, 50).
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * rect.Width() + glm::abs(Vec2(matrix[1])) * rect.Height()) * 0.5f;
    return {center - half, center + half};
}

/// Whether the node itself hides its tree, whatever its alpha.
bool IsSwitchedOff(const Node& node) {
    // Looks at the node alone, not at its parents; callers either climb or walk down to cover
    // those.
    const RectTransform* rect = node.GetRect();
    return !node.IsActiveSelf() || node.LocalScale().x == 0.0f || node.LocalScale().y == 0.0f ||
           (rect != nullptr && rect->GetParts().canvas && !rect->GetParts().canvas->IsEnabled());
}

bool IsSortedApart(const Node& node) {
    const RectTransform* rect = node.GetRect();
    return rect != nullptr && rect->GetParts().canvas && rect->GetParts().canvas->OverridesSorting();
}

/// Whether a walk of its parent's canvas goes into the node: it is neither switched off nor a canvas of its own order.
bool IsWalkedWithParent(const Node& node) {
    return !IsSwitchedOff(node) && !IsSortedApart(node);
}

/// Asks for the memory that the walk reads of each child a few steps before it comes to it, as the nodes of an
/// interface lie all over the heap.
template <class Visit>
void ForEachWalkedChild(const Node& node, const Visit& visit) {
    constexpr std::size_t LookAhead = 2;
    // The span is held for the whole loop, so a visit must not add or remove children of this
    // node.
    const std::span<Node* const> children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + LookAhead < children.size()) {
            children[i + LookAhead]->Prefetch();
        }
        if (IsWalkedWithParent(*children[i])) {
            visit(*children[i]);
        }
    }
}

/// What a tree takes over from the nodes above it.
struct Inherited {
    bool isShown = true;
    bool blocksPointers = true;
    float alpha = 1.0f;
};

// Starts with the given node itself and climbs to the top of the scene, past canvases too. Alphas
// multiply, so two groups of 0.5 give 0.25. Null gives the defaults, fully shown.
Inherited InheritedFrom(const Node* node) {
    Inherited state;
    for (; node != nullptr; node = node->Parent()) {
        state.isShown = state.isShown && !IsSwitchedOff(*node);
        if (const CanvasGroup* group = node->GetRect() ? IfEnabled(node->GetRect()->GetParts().group) : nullptr) {
            state.alpha *= group->Alpha();
            state.blocksPointers = state.blocksPointers && group->BlocksPointers();
        }
    }
    return state;
}

/// Walks one canvas into the draw list.
class Painter {
public:
    Painter(DrawList& list, const std::optional<Mat4>& worldToCanvas) : _list(list), _worldToCanvas(worldToCanvas) {}

    /// Graphics wholly outside `view` are left out; `isClipped` when they are also to be cut to it.
    void Paint(const Node& node, Color tint, Rect view, bool isClipped) const {
        if (const RectTransform* rect = node.GetRect()) {
            const RectTransform::Parts& parts = rect->GetParts();
            if (const CanvasGroup* group = IfEnabled(parts.group)) {
                tint.a *= group->Alpha();
            }
            // Leaves out the whole tree below as well, since the children would start from this
            // alpha.
            if (tint.a < MinAlpha) {
                return;
            }
            // The selectable's tint is passed on to the children too, so a button's label changes
            // with its background.
            if (const Selectable* selectable = parts.selectable) {
                tint = tint * selectable->Tint();
            }
            if (Graphic* graphic = IfEnabled(parts.graphic); graphic && graphic->GetColor().a * tint.a >= MinAlpha) {
                PaintGraphic(*graphic, tint, view, isClipped);
            }
            // Comes after the node's own graphic: a clip rectangle cuts what lies below its node,
            // not the node itself. A turned one clips to the upright rectangle around it.
            if (const ClipRect* clip = IfEnabled(parts.clip)) {
                view = Intersect(view, Transform(ToCanvas(node), clip->VisibleRect()));
                isClipped = true;
                // The clip's own rectangle is tested too, because turning can give an empty one an
                // area: 0 wide and 10 high at 45 degrees becomes a box of about 7 by 7.
                if (IsEmpty(clip->VisibleRect()) || IsEmpty(view)) {
                    return;
                }
            }
        }
        // Tint, view and clipping are passed by value, so what one child does to them does not
        // reach its siblings.
        ForEachWalkedChild(node, [&](const Node& child) { Paint(child, tint, view, isClipped); });
    }

private:
    Mat4 ToCanvas(const Node& node) const {
        return _worldToCanvas ? *_worldToCanvas * node.LocalToWorld() : node.LocalToWorld();
    }

    void PaintGraphic(Graphic& graphic, Color tint, const Rect& view, bool isClipped) const {
        if (graphic.GetMesh().indices.empty()) {
            return;
        }
        const Mat4 toCanvas = ToCanvas(graphic.GetNode());
        // Tests the bounds of the mesh rather than the node's rectangle, as a mesh may reach
        // beyond it.
        if (Transform(toCanvas, graphic.MeshBounds()).Overlaps(view)) {
            // Set for each graphic drawn, with none when unclipped, so that no clip is left over
            // from the one before.
            _list.SetClip(isClipped ? std::optional(view) : std::nullopt);
            _list.SetTransform(toCanvas);
            graphic.Draw(_list, tint);
        }
    }

    DrawList& _list;
    std::optional<Mat4> _worldToCanvas;  ///< None for a screen canvas, whose space is the world's.
};

bool IsNearPicture(const Node& node) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    const Vec3 place = camera->WorldToViewport(node.Position());
    // The picture spans 0 to 1 in viewport coordinates, so the pivot may lie from -0.6 to 1.6 on
    // either axis, in front of the camera.
    return place.z > 0.0f && Rect{Vec2(-WorldCanvasMargin), Vec2(1.0f + WorldCanvasMargin)}.Contains(Vec2(place));
}

void DrawCanvas(DrawList& list, const Canvas& canvas) {
    const Node& node = canvas.GetNode();
    // Climbs from the parent, because Paint applies the node's own group; starting at the node
    // would count its alpha twice.
    const Inherited inherited = InheritedFrom(node.Parent());
    if (!inherited.isShown || IsSwitchedOff(node)) {
        return;
    }
    const Color tint = Color::White().WithAlpha(inherited.alpha);
    const Canvas& root = canvas.Root();

    if (!root.IsWorldSpace()) {
        // The canvas origin lies at the centre of the screen: on a screen 1920 pixels wide with a
        // scale factor of 2, x = 10 lands at 960 + 20 = 980.
        const Vec3 center(Vec2(Screen::Size()) * 0.5f, 0.0f);
        list.BeginCanvas(DrawList::Space::Screen, Math::Compose(center, Math::Identity, Vec3(root.ScaleFactor())));
        Painter(list, std::nullopt).Paint(node, tint, root.GetRect().LocalRect(), false);
        return;
    }
    const Mat4& canvasToWorld = root.GetNode().LocalToWorld();
    // A canvas scaled to nothing on some axis has no inverse, and the painter needs one to bring
    // nodes into canvas space.
    if (IsNearPicture(node) && glm::determinant(canvasToWorld) != 0.0f) {
        constexpr float Far = 1e9f;
        const DrawList::Space space = root.IsDepthTested() ? DrawList::Space::World : DrawList::Space::WorldOverlay;
        list.BeginCanvas(space, canvasToWorld, node.Layer());
        // The huge view leaves nothing out by itself; a clip rectangle further down narrows it.
        Painter(list, glm::inverse(canvasToWorld)).Paint(node, tint, {Vec2(-Far), Vec2(Far)}, false);
    }
}

// Mirrors Paint backwards: the last child is asked first and the node's own graphic last. The
// point is taken into each node's local space, so turned and scaled nodes are hit exactly. Alpha
// plays no part, so a fully faded graphic can still be a target.
Graphic* TargetAt(const Node& node, Vec3 world) {
    const RectTransform* rect = node.GetRect();
    const auto covers = [&](const Rect& local) { return local.Contains(Vec2(node.InverseTransformPoint(world))); };

    bool reachesChildren = true;
    if (rect != nullptr) {
        if (const CanvasGroup* group = IfEnabled(rect->GetParts().group); group && !group->BlocksPointers()) {
            return nullptr;
        }
        const ClipRect* clip = IfEnabled(rect->GetParts().clip);
        // As in Paint, the clip rectangle guards the children and not the node's own graphic.
        reachesChildren = clip == nullptr || covers(clip->VisibleRect());
    }
    if (reachesChildren) {
        for (const Node* child : node.Children() | std::views::reverse) {
            if (Graphic* target = IsWalkedWithParent(*child) ? TargetAt(*child, world) : nullptr) {
                return target;
            }
        }
    }
    Graphic* graphic = rect != nullptr ? IfEnabled(rect->GetParts().graphic) : nullptr;
    const bool isHit = graphic && graphic->IsPointerTarget() && covers(graphic->HitPadding().Shrink(rect->LocalRect()));
    return isHit ? graphic : nullptr;
}

/// Measures a tree as `IsVisible` and `VisibleScreenRect` measure each of its nodes, in one walk down: what each
/// node takes over from those above it is carried down rather than looked up again.
class TreeMeasure {
public:
    TreeMeasure(TreeWalk walk, std::optional<Rect>& area)
        : _walk(walk == TreeWalk::OfParts ? TreeWalk::UnderShown : walk),
          _area(area),
          _leavesOutStart(walk == TreeWalk::OfParts) {}

    void Start(const Node& node) {
        // Most that are hidden are found so at once, before the climbs to the nodes above.
        if (!node.IsActiveInHierarchy()) {
            return;
        }
        const Inherited state = InheritedFrom(&node);
        if (!state.isShown || state.alpha < MinAlpha) {
            return;
        }
        const Canvas* canvas = Canvas::Of(node);
        if (canvas == nullptr) {
            return;
        }
        const Canvas::Projection projection(*canvas);
        // The clip rectangles above, up to a canvas sorted on its own, as `VisibleScreenRect` meets them.
        Rect bounds{Vec2(0.0f), Vec2(Screen::Size())};
        bool isClippedAway = false;
        // Begins at the parent, since a node's own clip does not cut the node itself. It stops at
        // a canvas sorted on its own, because DrawCanvas starts that one without the clips above
        // it.
        for (const Node* below = &node; below->Parent() != nullptr && !IsSortedApart(*below); below = below->Parent()) {
            Clip(*below->Parent(), projection, bounds, isClippedAway);
        }
        Visit(node, state, projection, bounds, isClippedAway);
    }

private:
    static void Clip(const Node& node, const Canvas::Projection& canvas, Rect& bounds, bool& isClippedAway) {
        const RectTransform* rect = node.GetRect();
        if (const ClipRect* clip = rect != nullptr ? IfEnabled(rect->GetParts().clip) : nullptr) {
            const Rect window = clip->VisibleRect();
            // Kept apart from the bounds, because an empty window that is turned may project to a
            // rectangle with some area.
            isClippedAway = isClippedAway || IsEmpty(window);
            bounds = Intersect(bounds, canvas.ToScreen(clip->GetNode(), window));
        }
    }

    void Visit(const Node& node, const Inherited& state, const Canvas::Projection& canvas, Rect bounds,
               bool isClippedAway) {
        // Whatever hides the node hides all below it: only a node of no size leaves the nodes below it to be seen.
        if (!node.IsActiveInHierarchy() || !state.isShown || state.alpha < MinAlpha) {
            return;
        }
        // True for the first node visited at most, so the flag has no effect on the children.
        const bool isLeftOut = std::exchange(_leavesOutStart, false);
        const RectTransform* rect = node.GetRect();
        Rect visible;
        if (rect != nullptr && !isClippedAway && !isLeftOut) {
            visible = Intersect(canvas.ToScreen(node, rect->LocalRect()), bounds);
        }
        // Checked before emptiness, so a starting node without size does not end the walk over its
        // parts.
        if (isLeftOut) {
            // Only its parts count.
        } else if (!IsEmpty(visible)) {
            _area = _area ? Rect{glm::min(_area->min, visible.min), glm::max(_area->max, visible.max)} : visible;
        } else if (_walk == TreeWalk::UnderShown) {
            return;
        }
        // Applied after the node was measured, and to this call's own copies, so it affects the
        // children alone.
        Clip(node, canvas, bounds, isClippedAway);
        for (const Node* child : node.Children()) {
            const RectTransform* inner = child->GetRect();
            if (inner != nullptr && inner->GetParts().canvas) {
                // A canvas of its own measures its tree afresh.
                TreeMeasure(_walk, _area).Start(*child);
                continue;
            }
            Inherited below = state;
            below.isShown = state.isShown && !IsSwitchedOff(*child);
            if (const CanvasGroup* group = inner != nullptr ? IfEnabled(inner->GetParts().group) : nullptr) {
                below.alpha *= group->Alpha();
            }
            Visit(*child, below, canvas, bounds, isClippedAway);
        }
    }

    TreeWalk _walk;  ///< Never `OfParts`: the parts are walked as `UnderShown`.
    std::optional<Rect>& _area;
    bool _leavesOutStart;
};

}  // namespace

void UpdateLayout() {
    // Fitting comes before the flush, so that layouts run with the canvas sizes of this frame.
    // FitScreen must not enable or disable a canvas, as that would change the list under the loop.
    for (Canvas* canvas : EnabledCanvases()) {
        canvas->FitScreen();
    }
    Layout::Flush();
}

std::span<Canvas* const> SortedCanvases() {
    static std::vector<Canvas*> sorted;
    sorted.clear();
    // A nested canvas that does not override sorting is left out, because the walk of the canvas
    // above it already covers it.
    for (Canvas* canvas : EnabledCanvases()) {
        if (canvas->OverridesSorting() || &canvas->Root() == canvas) {
            sorted.push_back(canvas);
        }
    }
    const Camera* camera = Camera::Main();
    const Vec3 eye = camera != nullptr ? camera->GetNode().Position() : Math::Zero;
    std::ranges::sort(sorted, {}, [eye](const Canvas* canvas) {
        const bool isInWorld = canvas->IsWorldSpace();
        const float nearness = isInWorld ? -Math::SqrDistance(eye, canvas->GetNode().Position()) : 0.0f;
        // False sorts before true, so world canvases lie behind screen ones. Then the sorting
        // order decides, and within it distance: 10 and 3 units away give -100 and -9, so the
        // farther one is drawn first. The id settles ties, which this sort would otherwise leave
        // in no fixed order.
        return std::tuple(!isInWorld, canvas->SortingOrder(), nearness, canvas->InstanceId());
    });
    return sorted;
}

void Draw(DrawList& list) {
    for (const Canvas* canvas : SortedCanvases()) {
        DrawCanvas(list, *canvas);
    }
}

Graphic* HitTest(Vec2 screenPosition) {
    // A target that yields is held back while the world canvases behind it are tried, and other
    // screen canvases are passed over. It is returned if nothing better turns up; a later target
    // that also yields replaces it.
    Graphic* yielding = nullptr;
    for (const Canvas* canvas : SortedCanvases() | std::views::reverse) {
        // Includes the canvas's own node, as TargetAt does not test whether its starting node is
        // switched off.
        const Inherited inherited = InheritedFrom(&canvas->GetNode());
        const bool isAwake =
            !Application::IsPaused() || canvas->WorksWhilePaused() || canvas->Root().WorksWhilePaused();
        if (!isAwake || !inherited.isShown || !inherited.blocksPointers ||
            (yielding != nullptr && !canvas->IsWorldSpace())) {
            continue;
        }
        const std::optional<Vec3> world = canvas->ScreenToWorld(screenPosition);
        if (Graphic* target = world ? TargetAt(canvas->GetNode(), *world) : nullptr) {
            if (target->GetNode().Get<YieldsToWorld>() == nullptr) {
                return target;
            }
            yielding = target;
        }
    }
    return yielding;
}

Node* PressReceiverAt(Vec2 screenPosition) {
    // Must find the receiver the same way as the press in Input does, because a click depends on
    // both giving the same node.
    const Graphic* target = HitTest(screenPosition);
    return target != nullptr ? FindPressReceiver(target->GetNode()) : nullptr;
}

bool IsVisible(const Node& node) {
    const Inherited state = InheritedFrom(&node);
    // The rectangle alone is not enough: VisibleScreenRect ignores inactive nodes and alpha, so
    // those are tested here first.
    return node.IsActiveInHierarchy() && state.isShown && state.alpha >= MinAlpha && !IsEmpty(VisibleScreenRect(node));
}

Rect VisibleScreenRect(const Node& node) {
    const Canvas* canvas = Canvas::Of(node);
    if (canvas == nullptr || node.GetRect() == nullptr) {
        return {};
    }
    Rect visible = Intersect(node.GetRect()->ScreenRect(), {Vec2(0.0f), Vec2(Screen::Size())});
    for (const Node* below = &node; below->Parent() != nullptr && !IsSortedApart(*below); below = below->Parent()) {
        const RectTransform* rect = below->Parent()->GetRect();
        if (const ClipRect* clip = rect != nullptr ? IfEnabled(rect->GetParts().clip) : nullptr) {
            const Rect window = clip->VisibleRect();
            // Once empty, the result stays empty, since further intersections can only raise its
            // minimum and lower its maximum.
            visible = IsEmpty(window) ? Rect() : Intersect(visible, canvas->ToScreen(clip->GetNode(), window));
        }
    }
    // Turns an inverted rectangle into a default one, so callers do not meet negative sizes.
    return IsEmpty(visible) ? Rect() : visible;
}

std::optional<Rect> VisibleTreeRect(const Node& node, TreeWalk walk) {
    std::optional<Rect> area;
    TreeMeasure(walk, area).Start(node);
    return area;
}

void Register(Canvas& canvas) {
    // A static initialiser runs once, so drawing is subscribed with the first canvas and not again
    // for later ones. Unregistering the last canvas leaves the subscription in place, and Draw
    // then finds an empty list.
    [[maybe_unused]] static const bool isSubscribed = (RenderFrame::OnDrawInterface() += &Draw, true);
    EnabledCanvases().push_back(&canvas);
}

void Unregister(Canvas& canvas) {
    std::erase(EnabledCanvases(), &canvas);
}

}  // namespace Engine::Interface
