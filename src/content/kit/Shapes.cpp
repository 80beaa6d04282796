/*
 * Builds basic solids, sheets and outlines as shapes, mostly by describing rings of points that
 * `Loft` joins with quads. Round things pass a profile to `Lathe`, which turns it about the y
 * axis; `Extrude` and `Patch` take flat outlines through `Tidied` and `Fill`. `Loft` relies on
 * `AddQuad` dropping triangles without an area, so rings may shrink to a point or lie on top of
 * each other. The order of rings and sides decides which way the surface faces. Many solids are
 * made at unit size and scaled at the end.
 */
#include "content/kit/Shapes.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"

namespace Zentoria::Content::kit::shapes {
namespace {

using Index = std::uint32_t;

// Divides as floats; `count` must not be 0.
float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// (radius, height) on the unit circle, by degrees from the top.
Vec2 FromTop(float degrees) {
    // The float sine of 180 degrees is not quite 0. Snapping it makes all points of a pole equal,
    // so that `Loft` can merge them.
    const float radius = std::sin(degrees * Math::DegToRad);
    return {radius < 1e-5f ? 0.0f : radius, std::cos(degrees * Math::DegToRad)};
}

/// Skins a stack of closed rings. A ring whose points coincide becomes a single vertex.
Shape Loft(int rings, int sides, const std::function<Vec3(int ring, int side)>& pointAt) {
    // Rings that run upward, with sides in the order of rising heading, face outward. Reversing
    // either order turns the surface inside out.
    Shape shape;
    std::vector<Index> below;
    for (int ring = 0; ring < rings; ++ring) {
        // Only two opposite points are compared, so a ring must not touch itself there unless it
        // is meant to be a point.
        const bool isPoint = Math::Equal(pointAt(ring, 0), pointAt(ring, sides / 2));
        std::vector<Index> current;
        current.reserve(sides);
        for (int side = 0; side < sides; ++side) {
            current.push_back(isPoint && side > 0 ? current.front() : shape.AddVertex(pointAt(ring, side)));
        }
        // The last side joins the first one's vertices, so there is no seam in the lighting. Two
        // rings at the same place yield no triangles but keep separate vertices, which makes a
        // sharp edge.
        for (int side = 0; ring > 0 && side < sides; ++side) {
            const int next = (side + 1) % sides;
            shape.AddQuad(below[side], below[next], current[next], current[side]);
        }
        below = std::move(current);
    }
    shape.ComputeNormals();
    return shape;
}

/// Adds a face of a convex shape around the origin, whichever way round its corners are listed.
void AddOutward(Shape& shape, std::vector<Index> corners) {
    const auto at = [&](int corner) { return shape.vertices[corners[corner]].position; };
    // With the origin inside the shape, an outward normal points the same way as the position of
    // any corner of its face. A negative product therefore means the corners run the wrong way
    // round.
    if (Math::Dot(Math::Cross(at(1) - at(0), at(2) - at(0)), at(0)) < 0.0f) {
        std::ranges::reverse(corners);
    }
    // A fan from the first corner, which only suits convex faces: four corners give 0 1 2 and 0 2
    // 3.
    for (std::size_t corner = 2; corner < corners.size(); ++corner) {
        shape.AddTriangle(corners[0], corners[corner - 1], corners[corner]);
    }
}

// Positive if `b` lies counterclockwise from `a`, negative if clockwise.
float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Without repeated points, and in the order whose triangles face +z.
std::vector<Vec2> Tidied(std::vector<Vec2> outline) {
    // Removes neighbouring repeats only; the check after it handles an outline that is closed by
    // repeating its first point.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) {
        outline.pop_back();
    }
    float area = 0.0f;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        // Sums to twice the signed area: a counterclockwise unit square gives 2, and a negative
        // sum means clockwise.
        area += Cross2(outline[index], outline[(index + 1) % outline.size()]);
    }
    if (area < 0.0f) {
        std::ranges::reverse(outline);
    }
    return outline;
}

/// Fills a tidied outline at z = 0 by cutting off one convex corner after another.
Shape Fill(const std::vector<Vec2>& outline) {
    Shape shape;
    std::vector<Index> left;
    left.reserve(outline.size());
    for (const Vec2& point : outline) {
        // Vertices are added in outline order, so one index serves for both `outline` and the
        // shape.
        left.push_back(shape.AddVertex(Vec3(point, 0.0f)));
    }
    // Stops when fewer than three corners are left, or after a whole round without a cut, so an
    // outline that crosses itself cannot loop forever.
    for (std::size_t corner = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        corner %= left.size();
        const std::array ear{left[(corner + left.size() - 1) % left.size()], left[corner],
                             left[(corner + 1) % left.size()]};
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        // Points on the border of the ear count as inside. Points at the same place as one of its
        // corners do not, so those cannot block it.
        const auto isInside = [&](Index other) {
            const Vec2 p = outline[other];
            return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f &&
                   Cross2(a - c, p - c) >= 0.0f;
        };
        // A straight corner passes too: `AddTriangle` drops its empty triangle, and the corner
        // still leaves the list.
        if (Cross2(b - a, c - b) >= 0.0f && std::ranges::none_of(left, isInside)) {
            shape.AddTriangle(ear[0], ear[1], ear[2]);
            // `corner` is not advanced, because the next corner has moved into its place.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(corner));
            misses = 0;
        } else {
            ++corner;
            ++misses;
        }
    }
    shape.ComputeNormals();
    return shape;
}

// Expects a tidied outline: counterclockwise order puts the inside on the left, and a repeated
// point would leave a side without a direction.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 point = outline[index];
        const Vec2 in = Math::Normalize(point - outline[(index + outline.size() - 1) % outline.size()]);
        const Vec2 out = Math::Normalize(outline[(index + 1) % outline.size()] - point);
        // The division lengthens the step at corners so that the sides themselves move by
        // `distance`. A square's corner at (-0.5, -0.5) with a distance of 0.1 goes to (-0.4,
        // -0.4). The lower limit of 0.3 keeps very sharp corners from shooting far away.
        const Vec2 along = (in + out) / std::max(1.0f + Math::Dot(in, out), 0.3f);
        inset.push_back(point + Vec2(-along.y, along.x) * distance);
    }
    return inset;
}

// The first and last rings merge into points, leaving 1 + 5 + 5 + 1 = 12 vertices and 5 + 10 + 5 =
// 20 triangles.
Shape Icosahedron() {
    const float belt = std::atan(2.0f) * Math::RadToDeg;
    const std::array fromTop{180.0f, 180.0f - belt, belt, 0.0f};
    return Loft(4, 5, [&](int ring, int side) {
        const Vec2 point = FromTop(fromTop[ring]);
        // The upper belt is turned back by 36 degrees to suit the way `AddQuad` splits. Its
        // diagonal then runs from heading 0 to 36; turned forward, it would run from 0 to 108 and
        // spoil the even triangles.
        return Math::FromHeading(72.0f * static_cast<float>(side) - (ring > 1 ? 36.0f : 0.0f)) * point.x +
               Math::Up * point.y;
    });
}

/// Each triangle of a unit sphere as four.
Shape Subdivided(const Shape& sphere) {
    Shape finer;
    for (std::size_t first = 0; first < sphere.indices.size(); first += 3) {
        std::array<Index, 3> corners{};
        std::array<Index, 3> middles{};
        for (std::size_t side = 0; side < 3; ++side) {
            const Vec3 from = sphere.vertices[sphere.indices[first + side]].position;
            const Vec3 to = sphere.vertices[sphere.indices[first + (side + 1) % 3]].position;
            corners[side] = finer.AddVertex(from);
            // Normalizing lifts the middle of the edge onto the sphere. Neighbouring triangles
            // compute the same point but do not share the vertex, and no normals are computed
            // here.
            middles[side] = finer.AddVertex(Math::Normalize(from + to));
        }
        for (std::size_t side = 0; side < 3; ++side) {
            finer.AddTriangle(corners[side], middles[side], middles[(side + 2) % 3]);
        }
        finer.AddTriangle(middles[0], middles[1], middles[2]);
    }
    return finer;
}

}  // namespace

// Centred on the origin, so half of it lies below y = 0.
Shape Box(Vec3 size) {
    return Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 1.0f).Scaled(size);
}

Shape BevelledBox(Vec3 size, float bevel) {
    return RoundedBox(size, bevel).Flat();
}

Shape RoundedBox(Vec3 size, float radius) {
    // Staying below half the shortest side leaves each face some area. A size of (1, 1, 0.2)
    // limits the radius to 0.098.
    radius = std::min(radius, 0.49f * std::min({size.x, size.y, size.z}));
    // Three vertices at each corner, one in each of its faces; a corner's bits are its signs along x, y and z.
    Shape box;
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 has bits 0 and 2 set, which gives the signs (1, -1, 1).
        const Vec3 signs = Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1) * 2.0f - 1.0f;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = signs[axis];
            // Only the vertex's own axis reaches the full size. For a size of 2 and a radius of
            // 0.25, the x vertex of corner 7 is at (1, 0.75, 0.75). The normals are set here and
            // differ across edges, so the lighting blends as if they were round.
            box.vertices.push_back({signs * (size * 0.5f - radius) + normal * radius, normal, {}});
        }
    }
    const auto at = [](int corner, int axis) { return static_cast<Index>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        AddOutward(box, {at(corner, 0), at(corner, 1), at(corner, 2)});
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // Only the corner with neither the `u` nor the `v` bit starts a face, so each of the
            // six is added once.
            if ((corner & (1 << u | 1 << v)) == 0) {
                AddOutward(box, {at(corner, axis), at(corner | 1 << u, axis), at(corner | 1 << u | 1 << v, axis),
                                 at(corner | 1 << v, axis)});
            }
            // Setting a bit that is already set changes nothing, so each edge is added only from
            // its lower corner.
            if (const int other = corner | 1 << axis; other != corner) {
                AddOutward(box, {at(corner, u), at(other, u), at(other, v), at(corner, v)});
            }
        }
    }
    return box;
}

Shape Sphere(float radius, int sides) {
    return Ellipsoid(Vec3(radius), sides);
}

// The loop runs down so that the profile runs up: 8 sides give 4 bands, at 180, 135, 90, 45 and 0
// degrees from the top. With fewer than 2 bands there would be no ring between the poles.
Shape Ellipsoid(Vec3 radii, int sides) {
    const int bands = std::max(sides / 2, 2);
    std::vector<Vec2> profile;
    for (int ring = bands; ring >= 0; --ring) {
        profile.push_back(FromTop(180.0f * Share(ring, bands)));
    }
    return Lathe(profile, sides).Scaled(radii);
}

// The order matters: roughening the unit ball before scaling keeps the bumps in proportion to
// `radii`, and `Flat` comes last because roughening computes smooth normals. The fine ball has 80
// triangles, the other 20.
Shape Rock(Vec3 radii, int seed, bool fine) {
    Rng rng(static_cast<std::uint64_t>(seed));
    const Vec3 tumble = rng.InsideUnitSphere() * 180.0f;
    const Shape ball = fine ? Subdivided(Icosahedron()) : Icosahedron();
    return ball.Turned(Math::Euler(tumble)).Roughened(fine ? 0.14f : 0.24f, seed).Scaled(radii).Flat();
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    const auto normalAt = [=](int ring, int side) {
        const float angle = 2.0f * Math::Pi * Share(ring, tubeSides);
        return Math::FromHeading(360.0f * Share(side, sides)) * std::cos(angle) + Math::Up * std::sin(angle);
    };
    // The extra ring closes the tube on top of the first one, with vertices of its own.
    Shape torus = Loft(tubeSides + 1, sides, [&](int ring, int side) {
        return normalAt(0, side) * radius + normalAt(ring, side) * thickness;
    });
    for (Shape::Vertex& vertex : torus.vertices) {
        // Points away from the nearest place on the circle inside the tube. This hides the seam
        // where the first and last rings meet without sharing vertices. It needs `thickness` below
        // `radius`, or inner vertices would cross the axis and pick the opposite side.
        vertex.normal = Math::Normalize(vertex.position - Math::Normalize(Math::Flat(vertex.position)) * radius);
    }
    return torus;
}

Shape Cylinder(float radius, float height, int sides) {
    return Drum(radius, radius, height, sides);
}

Shape Drum(float bottomRadius, float topRadius, float height, int sides) {
    const Vec2 bottom(bottomRadius, 0.0f);
    const Vec2 top(topRadius, height);
    // Both rims are listed twice, so that the caps and the wall have separate vertices and the
    // edges stay sharp.
    return Lathe({{0.0f, 0.0f}, bottom, bottom, top, top, {0.0f, height}}, sides);
}

Shape Cone(float radius, float height, int sides) {
    // The rim is doubled for a sharp edge, while the tip is one vertex with one normal for all
    // sides.
    return Lathe({{0.0f, 0.0f}, {radius, 0.0f}, {radius, 0.0f}, {0.0f, height}}, sides);
}

// The profile stops at the widest ring, so the underside is open.
Shape Dome(Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int ring = rings; ring >= 0; --ring) {
        profile.push_back(FromTop(90.0f * Share(ring, rings)));
    }
    return Lathe(profile, sides).Scaled(radii);
}

Shape Capsule(float radius, float height, int sides) {
    // The limit keeps the profile rising when the height is small: a radius of 0.5 and a height of
    // 0.6 give an end of 0.3, and rings at 0.18, 0.3 and 0.42.
    const float end = std::min(radius, height * 0.5f);
    return Lathe({{0.0f, 0.0f},
                  {radius * 0.95f, end * 0.6f},
                  {radius, height * 0.5f},
                  {radius * 0.95f, height - end * 0.6f},
                  {0.0f, height}},
                 sides);
}

Shape Crystal(float radius, float height, int sides) {
    return Lathe({{0.0f, 0.0f}, {radius * 0.7f, 0.0f}, {radius, height * 0.68f}, {0.0f, height}}, sides).Flat();
}

Shape Wedge(Vec3 size) {
    return Extrude({{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}}, 1.0f).Scaled(size);
}

// Profile points are (radius, height), listed from bottom to top for a surface that faces outward.
// A radius of 0 closes the end, and a repeated point makes a sharp edge.
Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    return Loft(static_cast<int>(profile.size()), sides, [&](int ring, int side) {
        return Math::FromHeading(360.0f * Share(side, sides)) * profile[ring].x + Math::Up * profile[ring].y;
    });
}

Shape Disc(float radius, int sides) {
    // Running from the rim inward makes it face up; the other order would face down, as the floor
    // of `Drum` does.
    return Lathe({{radius, 0.0f}, {0.0f, 0.0f}}, sides);
}

// Centred on +z: 90 degrees with 2 sides gives headings of -45, 0 and 45. The band lies flat, so
// the up normals from `AddVertex` are already right.
Shape Band(float innerRadius, float outerRadius, int sides, float degrees) {
    Shape band;
    for (int side = 0; side <= sides; ++side) {
        const Vec3 outward = Math::FromHeading(degrees * (Share(side, sides) - 0.5f));
        const Index inner = band.AddVertex(outward * innerRadius);
        const Index outer = band.AddVertex(outward * outerRadius);
        if (side > 0) {
            // Each step adds two vertices, so subtracting 2 gives the same edge one step back.
            band.AddQuad(outer - 2, outer, inner, inner - 2);
        }
    }
    return band;
}

Shape Patch(const std::vector<Vec2>& outline) {
    // Outline y becomes z, and the front turns from +z to +y. Swapping two axes is a mirroring, so
    // `Transformed` also corrects the order of the corners.
    const Mat4 swapYZ({1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
    return Fill(Tidied(outline)).Transformed(swapYZ);
}

Shape Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
    const std::vector<Vec2> outer = Tidied(outline);
    const std::vector<Vec2> inner = Inset(outer, bevel);
    const float half = depth * 0.5f;
    // A depth of 0.2 and a bevel of 0.05 put the rings at -0.1, -0.05, 0.05 and 0.1. A bevel of
    // more than half the depth leaves no straight wall.
    const float wall = std::max(half - bevel, 0.0f);
    const std::array heights{-half, -wall, wall, half};
    const Shape walls = Loft(4, static_cast<int>(outer.size()), [&](int ring, int side) {
        return Vec3(ring == 0 || ring == 3 ? inner[side] : outer[side], heights[ring]);
    });
    const Shape front = Fill(inner).At(0.0f, 0.0f, half);
    // The back is the front mirrored in z, and `Transformed` makes it face -z. Only the walls need
    // `Flat`, since the caps share no vertices with them.
    return walls.Flat() + front + front.Scaled(1.0f, 1.0f, -1.0f);
}

Shape Facet(const std::vector<Vec2>& outline, float depth, Vec2 peak) {
    const std::vector<Vec2> rim = Tidied(outline);
    // The outer two rings merge into the back and front peaks, half of `depth` either side of the
    // rim at z = 0.
    return Loft(3, static_cast<int>(rim.size()),
                [&](int ring, int side) {
                    return ring == 1 ? Vec3(rim[side], 0.0f) : Vec3(peak, depth * (ring == 0 ? -0.5f : 0.5f));
                })
        .Flat();
}

// Outer and inner corners alternate, starting with an outer one at the top. Five points give ten
// corners, 36 degrees apart.
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < points * 2; ++corner) {
        const Vec3 way = Math::FromHeading(180.0f * Share(corner, points));
        outline.push_back(Vec2(way.x, way.z) * (corner % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

std::vector<Vec2> Symmetric(const std::vector<Vec2>& rightHalf) {
    std::vector<Vec2> outline = rightHalf;
    // Walks back so that the outline continues where the right half ended. Points at x = 0 are
    // their own mirror image and are skipped: (0, 0), (1, 1), (0, 2) gains only (-1, 1).
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        if (point->x != 0.0f) {
            outline.emplace_back(-point->x, point->y);
        }
    }
    return outline;
}

Shape Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    if (last < 1) {
        return {};
    }
    // Each ring is turned as little as possible from the one before, so that the tube never twists.
    std::vector<Quat> frames;
    Quat frame = Math::Identity;
    for (int point = 0; point <= last; ++point) {
        // Inner points take the direction between their two neighbours, so bends are shared
        // evenly; the ends have only one neighbour to use.
        const Vec3 way = path[std::min(point + 1, last)] - path[std::max(point - 1, 0)];
        frame = Math::FromToRotation(frame * Math::Up, way) * frame;
        frames.push_back(frame);
    }
    constexpr float EndBulge = 0.5f;
    return Loft(last + 3, sides, [&](int ring, int side) {
        // The extra first and last rings clamp to the end points and become the caps' tips, half a
        // radius beyond the path. A path of two points has four rings, for points 0, 0, 1 and 1.
        const int point = std::clamp(ring - 1, 0, last);
        const float radius = Math::Lerp(startRadius, endRadius, Share(point, last));
        const bool isEnd = ring != point + 1;
        const Vec3 way =
            isEnd ? Math::Up * (ring == 0 ? -EndBulge : EndBulge) : Math::FromHeading(360.0f * Share(side, sides));
        return path[point] + frames[point] * way * radius;
    });
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Tube({from, to}, radius, radius, sides);
}

// A quadratic Bézier curve, which starts and ends on the path but is only drawn toward `control`:
// halfway it is a quarter `from`, half `control` and a quarter `to`. `segments` must be at least
// 1.
std::vector<Vec3> Bow(Vec3 from, Vec3 control, Vec3 to, int segments) {
    std::vector<Vec3> path;
    for (int point = 0; point <= segments; ++point) {
        const float t = Share(point, segments);
        path.push_back(Math::Lerp(Math::Lerp(from, control, t), Math::Lerp(control, to, t), t));
    }
    return path;
}

Shape Shell(Vec3 radii, const std::function<float(float heading)>& rim, int sides, int rings) {
    constexpr float Tuck = 0.8f;
    Shape shell = Loft(rings + 2, sides, [&](int ring, int side) {
        // Headings reach `rim` as signed angles around 0, so a rim can treat left and right alike
        // by their absolute value.
        const float heading = Math::DeltaAngle(0.0f, 360.0f * Share(side, sides));
        // `rim` gives degrees from the top. Rings 0 and 1 both lie at the rim, the first drawn
        // inward by `Tuck` to form a lip. A rim of 90 with 3 rings gives 90, 90, 60, 30 and 0.
        const Vec2 point = FromTop(rim(heading) * (1.0f - Share(std::max(ring - 1, 0), rings)));
        return (Math::FromHeading(heading) * point.x + Math::Up * point.y) * (ring == 0 ? Tuck : 1.0f);
    });
    // Lit as the whole ellipsoid would be, so that an uneven rim leaves no dents.
    for (Shape::Vertex& vertex : shell.vertices) {
        // This must come before the scaling, while the position on the unit sphere is still the
        // normal; `Scaled` then adapts it to `radii`.
        vertex.normal = Math::Normalize(vertex.position);
    }
    return shell.Scaled(radii);
}

}  // namespace Zentoria::Content::kit::shapes
