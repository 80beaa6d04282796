/*
 * Keeps an outermost screen canvas fitted to the screen and converts between screen pixels and
 * world positions. Most questions are first passed to the outermost canvas, which decides the
 * space and the scale. A screen canvas converts by plain scaling around the middle of the screen,
 * while a world canvas goes through a camera. Enabling and disabling enter and remove the canvas
 * at the interface.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"

namespace Engine {

namespace {

// At least one pixel on each axis, so that the scale stays above zero and can be divided by.
Vec2 ScreenSize() {
    return glm::max(Vec2(Screen::Size()), Vec2(1.0f));
}

}  // namespace

Canvas::Canvas(Space space) : _space(space) {
    GetRect().GetParts().canvas = this;
    FitScreen();
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* each = &node; each != nullptr; each = each->Parent()) {
        if (const RectTransform* rect = each->GetRect(); rect != nullptr && rect->GetParts().canvas) {
            return rect->GetParts().canvas;
        }
    }
    return nullptr;
}

Canvas& Canvas::Root() {
    // The search starts at the parent, because `Of` on this node would find this canvas again and
    // never end.
    const Node* parent = GetNode().Parent();
    Canvas* outer = parent != nullptr ? Of(*parent) : nullptr;
    return outer != nullptr ? outer->Root() : *this;
}

const Canvas& Canvas::Root() const {
    return const_cast<Canvas*>(this)->Root();  // NOLINT(cppcoreguidelines-pro-type-const-cast): it only looks
}

Camera* Canvas::WorldCamera() const {
    return _worldCamera;
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
}

Camera* Canvas::Viewer() const {
    Camera* main = Camera::Main();
    return main != nullptr ? main : Root().WorldCamera();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root._space == Space::World) {
        return 1.0f;
    }
    // The smaller factor wins, so the reference size fits on both axes. A 1080 by 2400 screen with
    // a reference of 720 by 1280 gives 1.5 and 1.875, hence 1.5, and `FitScreen` makes the canvas
    // 720 by 1600.
    const Vec2 factors = ScreenSize() / root._referenceResolution;
    return std::min(factors.x, factors.y);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (!IsWorldSpace()) {
        return Vec2(world) * ScaleFactor() + ScreenSize() * 0.5f;
    }
    const Camera* camera = Viewer();
    const Vec3 screen = camera != nullptr ? camera->WorldToScreen(world) : Math::Zero;
    // A depth of zero or less means behind the camera or no camera. The answer is then a point
    // well off the screen.
    return screen.z > 0.0f ? Vec2(screen) : -ScreenSize();
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 screen) const {
    if (!IsWorldSpace()) {
        return Vec3((screen - ScreenSize() * 0.5f) / ScaleFactor(), 0.0f);
    }
    const Camera* camera = Viewer();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Node& plane = Root().GetNode();
    const Camera::SightLine ray = camera->ScreenToRay(screen);
    const float facing = Math::Dot(ray.direction, plane.Forward());
    // The ray runs almost parallel to the plane, and the division below would give a huge or
    // infinite distance.
    if (std::abs(facing) < 1e-5f) {
        return std::nullopt;
    }
    const float distance = Math::Dot(plane.Position() - ray.origin, plane.Forward()) / facing;
    // A negative distance puts the plane behind the start of the ray, which counts as a miss.
    return distance >= 0.0f ? std::optional(ray.origin + ray.direction * distance) : std::nullopt;
}

Rect Canvas::ToScreen(const Node& node, const Rect& local) const {
    return Projection(*this).ToScreen(node, local);
}

// Scale and middle are taken once here, so a projection must not be kept across a change of screen
// size, nor outlive its canvas.
Canvas::Projection::Projection(const Canvas& canvas)
    : _canvas(canvas),
      _isFlat(!canvas.IsWorldSpace()),
      _scale(_isFlat ? canvas.ScaleFactor() : 1.0f),
      _middle(ScreenSize() * 0.5f) {}

Rect Canvas::Projection::ToScreen(const Node& node, const Rect& local) const {
    const Mat4& toWorld = node.LocalToWorld();
    if (_isFlat) {
        // A rectangle of the plane stays in the plane: its middle goes where the matrix takes it, and each of its
        // sides spans as much of each screen axis as the side's column of the matrix gives.
        const Vec2 across(toWorld[0]);
        const Vec2 up(toWorld[1]);
        const Vec2 center = local.Center();
        const Vec2 middle = (across * center.x + up * center.y + Vec2(toWorld[3])) * _scale + _middle;
        // A 100 by 40 rectangle turned a quarter has the columns (0, 1) and (-1, 0), which gives
        // half sides of 20 and 50 at scale 1.
        const Vec2 half = (glm::abs(across) * local.Width() + glm::abs(up) * local.Height()) * (0.5f * _scale);
        return {middle - half, middle + half};
    }
    // As `WorldToScreen` does it.
    const Vec2 first = _canvas.WorldToScreen(node.TransformPoint({local.min, 0.0f}));
    Rect bounds{first, first};
    for (const Vec2& corner : {Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
        const Vec2 pixel = _canvas.WorldToScreen(node.TransformPoint({corner, 0.0f}));
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

void Canvas::FitScreen() {
    // World canvases and nested ones keep the rectangle they were given.
    if (_space != Space::Screen || &Root() != this) {
        return;
    }
    GetRect().SetPivot(Align::Center);
    GetRect().SetSize(ScreenSize() / ScaleFactor());
    Node& node = GetNode();
    if (node.Position() != Math::Zero || node.LocalScale() != Math::One) {
        node.SetLocalScale(1.0f);
        node.SetPosition(Math::Zero);
    }
}

void Canvas::OnEnable() {
    FitScreen();
    Interface::Register(*this);
}

void Canvas::OnDisable() {
    Interface::Unregister(*this);
}

void Canvas::OnParentChanged(Node& /*moved*/, Node* /*oldParent*/, bool /*keptWorldPose*/) {
    // A move can make a nested canvas the outermost one, which then has to cover the screen.
    FitScreen();
}

CanvasScaler::CanvasScaler() : _canvas(GetNode().GetOrAdd<Canvas>()) {}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    // The floor of 1 keeps `ScaleFactor` from dividing by zero.
    _canvas->_referenceResolution = glm::max(resolution, Vec2(1.0f));
    _canvas->FitScreen();
}

}  // namespace Engine
