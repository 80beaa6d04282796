#pragma once

#include <functional>
#include <vector>

#include "Zentoria.h"
#include "engine/render/Mesh.h"

namespace Zentoria::Content::kit {

/// Coloured triangles in the making. Start from one of `Shapes.h`, chain changes, each of which gives a new shape, and
/// join shapes with `+`:
///
///     using namespace kit::shapes;
///     Shape tree = Cylinder(0.15f, 0.6f).Paint(palette::Wood) +
///                  Cone(0.8f, 1.5f, 7).Gradient(palette::Foliage, palette::Grass).At(0, 0.5f, 0).Flat();
///
/// Scaling and turning are about the origin, so place a shape last. Things face +z and stand on y = 0.
class [[nodiscard]] Shape {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    using Painter = std::function<Color(const Vertex&)>;

    // Placing

    Shape At(Vec3 offset) const;
    Shape At(float x, float y, float z) const { return At({x, y, z}); }
    /// Euler degrees: positive x tips its top forward, positive y turns it right, positive z tips its top to -x.
    Shape Turned(float x, float y, float z) const { return Turned(Math::Euler(x, y, z)); }
    Shape Turned(Quat rotation) const;
    /// With its up along that direction.
    Shape Toward(Vec3 direction) const;
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Transformed(const Mat4& matrix) const;

    // Repeating

    /// Its mirror image across x = 0.
    Shape Flipped() const { return Scaled(-1.0f, 1.0f, 1.0f); }
    /// Itself and its mirror image.
    Shape Mirrored() const { return *this + Flipped(); }
    /// That many, evenly around the y axis.
    Shape Around(int count) const;
    /// That many, each one `step` from the last.
    Shape Repeated(int count, Vec3 step) const;
    /// Visible from behind too: for leaves, wings and flags.
    Shape TwoSided() const;

    // Forming

    /// Every triangle lit on its own: the faceted look of scenery.
    Shape Flat() const;
    Shape Warped(const std::function<Vec3(Vec3)>& move) const;
    /// Its width and depth shrink or grow toward the top, to this factor.
    Shape Tapered(float topFactor) const;
    /// Its top is pushed this far, in a curve.
    Shape Bent(Vec3 topOffset) const;
    /// Every corner moved by up to `amount`, the same way for the same seed. Surfaces stay closed.
    Shape Roughened(float amount, int seed = 0) const;

    // Colouring

    Shape Paint(Color color) const;
    /// Vertex by vertex, blending between them.
    Shape Paint(const Painter& painter) const;
    /// Triangle by triangle, with sharp borders: stripes, snow on what faces up. The painter gets their middles.
    Shape PaintFaces(const Painter& painter) const;
    /// From one end of its extent along `axis` to the other.
    Shape Gradient(Color from, Color to, Vec3 axis = Math::Up) const;
    /// A gradient from a darker bottom to a lighter top: the usual way to paint something round.
    Shape Shade(Color color) const;
    /// Each triangle a little lighter or darker.
    Shape Speckled(float amount = 0.06f, int seed = 0) const;

    // Joining and finishing

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) {
        first += second;
        return first;
    }

    bool IsEmpty() const { return indices.empty(); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds GetBounds() const;
    MeshPtr ToMesh() const;

    // For new kinds of shape

    std::uint32_t AddVertex(Vec3 position, Color color = {});
    /// Its front is where `Cross(b - a, c - a)` points. One without an area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Smooth across shared vertices, sharp elsewhere.
    void ComputeNormals();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    /// With three vertices of its own for each triangle.
    Shape Unshared() const;
};

}  // namespace Zentoria::Content::kit
