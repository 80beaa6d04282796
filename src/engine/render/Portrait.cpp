/*
 * Frames one object for a picture of its own. `Frame` measures the model through a wide
 * provisional view, then shifts and narrows that view to fit, and adds fixed lighting without
 * shadows. `Sitter` supplies a copy under an inactive parent, and `Draw` reaches it there because
 * it starts from the node it is given instead of the scene.
 */
#include "engine/render/Portrait.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

namespace Engine::Portrait {

namespace {

/// Of the picture's side.
constexpr float OutlineWidth = 1.0f / 38.0f;
/// The sun comes over the viewer's left shoulder.
constexpr Vec3 SunInView{0.45f, -0.62f, 0.64f};
/// Half the size of the view in which a model is measured.
constexpr float StudioSize = 200.0f;

/// Around all that is drawn, in the viewpoint's own axes. Blob shadows and other ground marks count only when alone.
Bounds Measure(const Node& root, const Viewpoint& viewpoint) {
    DrawQueue queue;
    queue.Begin({.viewpoint = viewpoint});
    Draw(root, queue);
    // The conjugate of a unit quaternion is its inverse, so this turns world axes into view axes.
    // It does not move anything: `Frame` adds the result to the viewpoint's position.
    const Mat4 toView = glm::mat4_cast(glm::conjugate(viewpoint.rotation));
    Bounds body;
    Bounds marks;
    for (const DrawQueue::Element& piece : queue.Pieces()) {
        const Mat4 matrix = toView * piece.matrix;
        for (const Mesh::Vertex& vertex : piece.mesh->Vertices()) {
            (piece.onGround ? marks : body).Include(Vec3(matrix * Vec4(vertex.position, 1.0f)));
        }
    }
    if (body.IsEmpty()) {
        return marks.IsEmpty() ? Bounds::Around({}, Math::One) : marks;
    }
    return body;
}

}  // namespace

void Draw(const Node& root, DrawQueue& queue) {
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) {
            renderer->DrawOrReport(queue);
        }
    }
}

DrawQueue::Setup Frame(const Node& root, const IconView& view) {
    Viewpoint viewpoint{.position = root.Position(),
                        .rotation = Math::Euler(view.pitch, 180.0f - view.yaw, view.roll),
                        .orthographicSize = StudioSize,
                        .nearClip = -StudioSize,
                        .farClip = StudioSize};
    const Bounds seen = Measure(root, viewpoint);
    const Vec3 extents = seen.Extents();
    // The floor keeps a model that is a mere point from giving a view of no size.
    const float half = std::max({extents.x, extents.y, 0.01f});
    // With `half` 1 and a depth extent of 2 the distance is 6: the model lies 4 to 8 away, well
    // within the clip range of 0 to 12.
    const float distance = extents.z + 4.0f * half;

    viewpoint.position += viewpoint.rotation * (seen.Center() + Vec3(view.shift * half, -distance));
    // Leaves one and a half outline widths free on each side at zoom 1, so that the line around
    // the model is not cut off.
    viewpoint.orthographicSize = half / (view.zoom * (1.0f - 3.0f * OutlineWidth));
    viewpoint.nearClip = 0.0f;
    viewpoint.farClip = 2.0f * distance;

    Lighting lighting;
    // The sun turns with the view but follows only half its pitch: at a pitch of 30 it tilts by
    // 15.
    lighting.sunDirection = Math::Euler(view.pitch / 2.0f, 180.0f - view.yaw, view.roll) * SunInView;
    lighting.skyColor = {0.70f, 0.73f, 0.82f};
    lighting.groundColor = {0.60f, 0.59f, 0.66f};
    lighting.sunColor = {0.40f, 0.36f, 0.25f};
    lighting.shadowStrength = 0.0f;
    return {.viewpoint = viewpoint,
            .size = glm::ivec2(view.size),
            .lighting = lighting,
            .outlineWidth = static_cast<float>(view.size) * OutlineWidth,
            .isIcon = true};
}

Sitter::Sitter(const Template& model) : _root(Node::Create("Portrait")) {
    // Must come before the copy is made, or the copy would become active in the game.
    _root.SetActive(false);
    const Rng luck = Random();
    // `Draw` takes only active descendants, so the copy itself is switched on; its parent still
    // keeps it inactive as a whole.
    model.Instantiate(&_root).SetActive(true);
    Random() = luck;
}

Sitter::~Sitter() {
    _root.Destroy();
}

}  // namespace Engine::Portrait
