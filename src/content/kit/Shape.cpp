/*
 * Turns vertex and index lists into new ones: nearly every operation copies the shape, changes the
 * copy and returns it, so calls chain and the source stays as it was. Changes that move points run
 * through `Transformed`, which carries normals along, or `Warped`, which computes them afresh.
 * Changes that treat each triangle alone first go through `Unshared`, whose vertices lie in groups
 * of three. The index list must hold whole triangles throughout, because the loops step through it
 * by three without checking.
 */
#include "content/kit/Shape.h"

#include <algorithm>

#include "content/kit/Palette.h"
#include "engine/core/Random.h"

namespace Zentoria::Content::kit {
namespace {

/// Points closer than this count as one corner.
constexpr float WeldDistance = 1e-3f;

// Rounds the position to steps of `WeldDistance` and seeds a generator from the result, so
// vertices that share a place but not an index draw the same numbers. On one axis, 0.5004 and
// 0.4996 both round to step 500.
Rng RngAt(Vec3 position, int seed) {
    auto hash = static_cast<std::uint64_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        hash = hash * 1000003u + static_cast<std::uint64_t>(Math::RoundToInt(position[axis] / WeldDistance));
    }
    return Rng(hash);
}

// A vector of length 0 becomes up instead of a division by zero.
Vec3 Direction(Vec3 vector) {
    const float length = Math::Length(vector);
    return length > 0.0f ? vector / length : Math::Up;
}

}  // namespace

// Normals stay, since moving does not turn anything.
Shape Shape::At(Vec3 offset) const {
    Shape moved = *this;
    for (Vertex& vertex : moved.vertices) {
        vertex.position += offset;
    }
    return moved;
}

Shape Shape::Turned(Quat rotation) const {
    return Transformed(Math::Compose({}, rotation, Math::One));
}

Shape Shape::Toward(Vec3 direction) const {
    return Turned(Math::FromToRotation(Math::Up, direction));
}

Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(Math::Compose({}, Math::Identity, factors));
}

// A mirroring matrix has a negative determinant, which also flips the sign of the cofactors;
// negating the normal first cancels that. For a scale of (-1, 1, 1) the cofactors are (1, -1, -1),
// so a normal of +x becomes -x while +y stays +y.
Shape Shape::Transformed(const Mat4& matrix) const {
    const glm::mat3 axes(matrix);
    const bool mirrors = glm::determinant(axes) < 0.0f;
    // The cofactors turn normals rightly even when a scale is 0.
    const glm::mat3 forNormals(Math::Cross(axes[1], axes[2]), Math::Cross(axes[2], axes[0]),
                               Math::Cross(axes[0], axes[1]));
    Shape result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1.0f));
        vertex.normal = Direction(forNormals * (mirrors ? -vertex.normal : vertex.normal));
    }
    // Mirroring also reverses the way round of each triangle. Swapping two of its corners puts the
    // front back on the outside.
    for (std::size_t first = 0; mirrors && first < indices.size(); first += 3) {
        std::swap(result.indices[first], result.indices[first + 1]);
    }
    return result;
}

// The full turn is left out, as it would cover the first copy: a count of 4 gives 0, 90, 180 and
// 270 degrees. A count of 0 gives an empty shape.
Shape Shape::Around(int count) const {
    Shape all;
    for (int index = 0; index < count; ++index) {
        all += Turned(0.0f, 360.0f * static_cast<float>(index) / static_cast<float>(count), 0.0f);
    }
    return all;
}

// The first copy stays in place, so 3 copies reach only two steps away.
Shape Shape::Repeated(int count, Vec3 step) const {
    Shape all;
    for (int index = 0; index < count; ++index) {
        all += At(step * static_cast<float>(index));
    }
    return all;
}

Shape Shape::TwoSided() const {
    Shape back = *this;
    // Reversing the whole list turns every triangle round: 0 1 2 3 4 5 becomes 5 4 3 2 1 0. The
    // back needs vertices of its own because its normals are opposite.
    std::ranges::reverse(back.indices);
    for (Vertex& vertex : back.vertices) {
        vertex.normal = -vertex.normal;
    }
    return *this + back;
}

// Vertices must be unshared first, or neighbouring triangles would overwrite each other's normals.
// The normals follow the order of the corners.
Shape Shape::Flat() const {
    Shape flat = Unshared();
    for (auto corner = flat.vertices.begin(); corner != flat.vertices.end(); corner += 3) {
        const Vec3 origin = corner->position;
        corner[0].normal = corner[1].normal = corner[2].normal =
            Direction(Math::Cross(corner[1].position - origin, corner[2].position - origin));
    }
    return flat;
}

// `move` must give equal results for equal positions, or surfaces split where vertices coincide
// without being shared. Normals set earlier are lost, but a flat shape stays flat because its
// triangles share no vertices.
Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    Shape warped = *this;
    for (Vertex& vertex : warped.vertices) {
        vertex.position = move(vertex.position);
    }
    warped.ComputeNormals();
    return warped;
}

// Shrinks toward the y axis, not toward the middle of the shape. With heights from 0 to 2 and a
// factor of 0.5, points at height 1 are scaled by 0.75.
Shape Shape::Tapered(float topFactor) const {
    const Bounds bounds = GetBounds();
    return Warped([&](Vec3 point) {
        const float factor = Math::Lerp(1.0f, topFactor, Math::InverseLerp(bounds.min.y, bounds.max.y, point.y));
        return point * Vec3(factor, 1.0f, factor);
    });
}

Shape Shape::Bent(Vec3 topOffset) const {
    const Bounds bounds = GetBounds();
    return Warped([&](Vec3 point) {
        const float height = Math::InverseLerp(bounds.min.y, bounds.max.y, point.y);
        // The square keeps the bottom in place and upright: halfway up, a point moves by a quarter
        // of the offset.
        return point + topOffset * height * height;
    });
}

// The offsets depend on position, so moving or scaling a shape beforehand gives it other bumps.
Shape Shape::Roughened(float amount, int seed) const {
    return Warped([=](Vec3 point) { return point + RngAt(point, seed).InsideUnitSphere() * amount; });
}

Shape Shape::Paint(Color color) const {
    return Paint([color](const Vertex&) { return color; });
}

Shape Shape::Paint(const Painter& painter) const {
    Shape painted = *this;
    for (Vertex& vertex : painted.vertices) {
        vertex.color = painter(vertex);
    }
    return painted;
}

// Each triangle gets its own corners, so that its colour cannot blend into the next one.
Shape Shape::PaintFaces(const Painter& painter) const {
    Shape painted = Unshared();
    for (auto corner = painted.vertices.begin(); corner != painted.vertices.end(); corner += 3) {
        const Vertex middle{(corner[0].position + corner[1].position + corner[2].position) / 3.0f,
                            Direction(corner[0].normal + corner[1].normal + corner[2].normal),
                            (corner[0].color + corner[1].color + corner[2].color) * (1.0f / 3.0f)};
        corner[0].color = corner[1].color = corner[2].color = painter(middle);
    }
    return painted;
}

Shape Shape::Gradient(Color from, Color to, Vec3 axis) const {
    // An empty range has no smallest or largest element to read.
    if (vertices.empty()) {
        return *this;
    }
    const auto along = [axis](const Vertex& vertex) { return Math::Dot(vertex.position, axis); };
    const auto [first, last] = std::ranges::minmax(vertices, {}, along);
    // The ends come from this shape as it is now, so parts joined beforehand share one gradient.
    // `axis` needs no unit length, since ends and vertices are measured with the same one.
    return Paint([&, start = along(first), end = along(last)](const Vertex& vertex) {
        return Math::Lerp(from, to, Math::InverseLerp(start, end, along(vertex)));
    });
}

Shape Shape::Shade(Color color) const {
    return Gradient(palette::Darker(color, 0.16f), palette::Lighter(color, 0.1f));
}

// Factors are drawn in triangle order, so the same shape and seed repeat the same pattern. An
// amount of 0.06 gives factors from 0.94 to 1.06.
Shape Shape::Speckled(float amount, int seed) const {
    Shape speckled = Unshared();
    Rng rng(static_cast<std::uint64_t>(seed));
    for (auto corner = speckled.vertices.begin(); corner != speckled.vertices.end(); corner += 3) {
        const float factor = 1.0f + rng.Range(-amount, amount);
        std::for_each(corner, corner + 3, [factor](Vertex& vertex) { vertex.color = vertex.color.Shaded(factor); });
    }
    return speckled;
}

Shape& Shape::operator+=(const Shape& other) {
    // Inserting a vector's own range into itself is not allowed, and the index loop would run over
    // a list that grows, so a copy is added instead.
    if (&other == this) {
        return *this += Shape(other);
    }
    // Must be taken before the insertion. If 4 vertices exist, the other shape's 0 1 2 become 4 5
    // 6.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
    return *this;
}

Bounds Shape::GetBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) {
        bounds.Include(vertex.position);
    }
    return bounds;
}

MeshPtr Shape::ToMesh() const {
    std::vector<Mesh::Vertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        packed.push_back({vertex.position, vertex.normal, vertex.color.Pack()});
    }
    return Mesh::Make(std::move(packed), indices);
}

// The normal is a placeholder until `ComputeNormals` runs or the caller sets one.
std::uint32_t Shape::AddVertex(Vec3 position, Color color) {
    vertices.push_back({position, Math::Up, color});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = vertices[a].position;
    // Lets builders pass collapsed quads, as at the tip of a cone, without checking. The vertices
    // stay even if the triangle is dropped.
    if (Math::SqrLength(Math::Cross(vertices[b].position - origin, vertices[c].position - origin)) > 1e-16f) {
        indices.insert(indices.end(), {a, b, c});
    }
}

// The corners go round the edge in order. If two neighbours coincide, one triangle is left.
void Shape::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Shape::ComputeNormals() {
    for (Vertex& vertex : vertices) {
        vertex.normal = {};
    }
    // Weighing by the angle at each corner makes the result independent of how quads are split.
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            Vertex& vertex = vertices[indices[first + corner]];
            const Vec3 next = Direction(vertices[indices[first + (corner + 1) % 3]].position - vertex.position);
            const Vec3 last = Direction(vertices[indices[first + (corner + 2) % 3]].position - vertex.position);
            // Rounding can push the dot product just past 1, where `acos` gives no number.
            const float angle = std::acos(Math::Clamp(Math::Dot(next, last), -1.0f, 1.0f));
            vertex.normal += Math::Normalize(Math::Cross(next, last)) * angle;
        }
    }
    for (Vertex& vertex : vertices) {
        // A vertex that no triangle uses has gathered nothing and ends up facing up.
        vertex.normal = Direction(vertex.normal);
    }
}

// Triangle n takes vertices 3n to 3n + 2, which callers that step by three rely on. Vertices
// without a triangle are left out.
Shape Shape::Unshared() const {
    Shape unshared;
    unshared.vertices.reserve(indices.size());
    unshared.indices.reserve(indices.size());
    for (const std::uint32_t index : indices) {
        unshared.indices.push_back(static_cast<std::uint32_t>(unshared.vertices.size()));
        unshared.vertices.push_back(vertices[index]);
    }
    return unshared;
}

}  // namespace Zentoria::Content::kit
