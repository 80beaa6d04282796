/*
 * Tints each vertex by how far it lies along a direction across the rectangle. `ModifyMesh` turns
 * the angle into a direction, corrects that for the rectangle's shape, builds a matrix from it and
 * blends the two colors by the y of the matrix product. The result multiplies the vertex's own
 * color, so earlier tints survive.
 */
#include "foundation/ui/UIGradient.h"

#include "engine/ui/Text.h"

namespace Quillfen::UI::Util {

namespace {

/// The corners of a letter, in the order of its vertices.
constexpr std::array VerticePositions{Align::TopLeft, Align::TopRight, Align::BottomRight, Align::BottomLeft};
constexpr Rect RectNormal{Align::BottomLeft, Align::TopRight};

}  // namespace

void UIGradient::SetPivot(float pivot) {
    _pivot = Math::Clamp(pivot, -1.0f, 1.0f);
    MarkMeshDirty();
}

void UIGradient::Set(Color color1, Color color2, float angle) {
    _color1 = color1;
    _color2 = color2;
    _angle = angle;
    MarkMeshDirty();
}

Vec2 UIGradient::RotationDir(float angle) {
    return {std::cos(angle * Math::DegToRad), std::sin(angle * Math::DegToRad)};
}

Vec2 UIGradient::CompensateAspectRatio(const Rect& rect, Vec2 dir) {
    // The matrix divides by width and height separately, which would skew a slanted gradient on an
    // oblong. Scaling x by height over width first keeps the angle true in local units.
    return Math::Normalize(Vec2(dir.x * rect.Height() / rect.Width(), dir.y));
}

UIGradient::Matrix2x3 UIGradient::LocalPositionMatrix(const Rect& rect, Vec2 dir) {
    const Vec2 size = rect.Size();
    const Vec2 center = rect.Center() / size;
    // The offsets put the rectangle's centre at 0.5. At angle 0 the bottom edge then gives 0 and
    // the top edge 1.
    return {dir.x / size.x, dir.y / size.y, 0.5f - dir.x * center.x + dir.y * center.y,
            dir.y / size.x, dir.x / size.y, 0.5f - dir.y * center.x - dir.x * center.y};
}

void UIGradient::ModifyMesh(GraphicMesh& mesh) {
    const bool isText = dynamic_cast<Text*>(GetGraphic()) != nullptr;
    const Rect rect = isText ? RectNormal : GetRect().LocalRect();
    if (rect.Width() == 0.0f || rect.Height() == 0.0f) {
        return;
    }
    const Matrix2x3 matrix = LocalPositionMatrix(rect, CompensateAspectRatio(rect, RotationDir(_angle)));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        GraphicMesh::Vertex& vertex = mesh.vertices[i];
        // The vertices of a text come in fours, one group a letter, so the index modulo 4 picks
        // the corner.
        const Vec2 point = isText ? VerticePositions[i % VerticePositions.size()] : vertex.position;
        // At angle 0 with a pivot of 0.5, the centre gives 0.5 + 0.5 = 1 and so takes all of
        // `_color1`.
        vertex.color = vertex.color * Math::Lerp(_color2, _color1, (matrix * point).y + _pivot);
    }
}

}  // namespace Quillfen::UI::Util
