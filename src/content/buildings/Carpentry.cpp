/*
 * Makes the painted parts from which building models are put together. Simple pieces standing on y
 * = 0 are sized, turned and joined into walls, roofs, doors and furnishings, often by making one
 * half or corner and repeating it. Colours that depend on the direction or place of a face are
 * applied before the part is turned or scaled, while its axes are still the simple ones. Nearly
 * flush parts differ slightly in size, so that no two faces share a plane and flicker. The flag
 * alone writes into a model, because its cloth needs a joint to wave on.
 */
#include "content/buildings/Carpentry.h"

namespace Zentoria::Content::carpentry {

using namespace kit;
using namespace kit::shapes;

// Lifts the centred box by half its height, so the origin is the middle of its foot. Beams depend
// on this: they are turned about that point.
Shape Block(Vec3 size, Color color) {
    return Box(size).Paint(color).At(0, size.y / 2, 0);
}

// The bevel never exceeds a third of the height: a slab 0.12 high gets 0.04, and from 0.24 on it
// is the full 0.08.
Shape Slab(Vec3 size, Color color) {
    return BevelledBox(size, std::min(0.08f, size.y / 3)).Paint(color).At(0, size.y / 2, 0);
}

// Stands a block of the right length on the origin, tips its upward axis toward `to` and moves its
// foot to `from`.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    return Block({thickness, Math::Distance(from, to), thickness}, color).Toward(to - from).At(from);
}

// The end faces are told by their upward or downward normals, which holds only while the log is
// upright, so the painting comes before the turn.
Shape Log(Vec3 from, Vec3 to, float radius) {
    return Cylinder(radius, Math::Distance(from, to), 6)
        .Flat()
        .PaintFaces(
            [](const Shape::Vertex& face) { return std::abs(face.normal.y) > 0.5f ? palette::CutWood : palette::Wood; })
        .Toward(to - from)
        .At(from);
}

// The centre is raised by only 0.55 of the radius, so nearly half of the lower part sinks into the
// ground.
Shape Boulder(Vec3 radii, int seed, Color color) {
    return Rock(radii, seed).Paint(color).Speckled(0.05f, seed).At(0, radii.y * 0.55f, 0);
}

Shape Yard(Vec2 radii, Color color) {
    constexpr int Corners = 14;
    std::vector<Vec2> outline;
    for (int corner = 0; corner < Corners; ++corner) {
        const Vec3 way = Math::FromHeading(360.0f * static_cast<float>(corner) / Corners);
        // Halfway between an ellipse and its rectangle.
        const float bulge = Math::Lerp(1.0f, 1.0f / std::max(std::abs(way.x), std::abs(way.z)), 0.6f);
        outline.push_back(Vec2(way.x, way.z) * radii * bulge * (corner % 3 == 0 ? 1.05f : 1.0f));
    }
    return Patch(outline).Paint(color).At(0, 0.04f, 0);
}

Shape Roof(Vec3 size, Color tiles, Color gable) {
    constexpr int Courses = 3;
    const Vec2 slope{size.z / 2, size.y};
    const float pitch = std::atan2(slope.y, slope.x) * Math::RadToDeg;
    Shape side;
    for (int course = 0; course < Courses; ++course) {
        // The three courses sit at 0.15, 0.48 and 0.82 of the way up. Each is 0.12 longer than its
        // share of the slope and lies 8 degrees flatter, so its lower edge stands off over the
        // course below.
        const float up = (static_cast<float>(course) + 0.45f) / Courses;
        side += Box({size.x, 0.11f, Math::Length(slope) / Courses + 0.12f})
                    .Paint(course % 2 == 0 ? tiles : palette::Lighter(tiles, 0.12f))
                    .Turned(pitch - 8, 0, 0)
                    .At(0, slope.y * up + 0.05f, slope.x * (1 - up));
    }
    // The ridge covers the joint between the two slopes. The gable wedge is made along z and
    // turned, hence the swapped x and z in its size, and it is smaller than the roof so that the
    // tiles overhang.
    return side.Around(2) +
           Block({size.x + 0.14f, 0.18f, 0.24f}, palette::Darker(tiles, 0.3f)).At(0, size.y - 0.02f, 0) +
           Wedge({size.z - 0.3f, size.y - 0.1f, size.x - 0.5f}).Paint(gable).Turned(0, 90, 0);
}

Shape Awning(Vec2 size, Color stripe) {
    constexpr int Stripes = 5;
    constexpr int Middle = Stripes / 2;
    const float width = size.x / Stripes;
    Shape cloth;
    for (int index = 0; index < Stripes; ++index) {
        // The cloth drops 22 degrees from its edge at z = 0. The sine 0.375 and the cosine 0.927
        // of that angle put the hanging strip at the outer edge, so all three numbers have to
        // change together.
        const Shape strip = Box({width, 0.05f, size.y}).At(0, 0, size.y / 2).Turned(22, 0, 0) +
                            Box({width, 0.2f, 0.04f}).At(0, -size.y * 0.375f - 0.08f, size.y * 0.927f);
        cloth +=
            strip.Paint(index % 2 == 0 ? stripe : palette::Cream).At(width * static_cast<float>(index - Middle), 0, 0);
    }
    return cloth;
}

Shape FramedWalls(Vec3 size, Color plaster) {
    const Shape post = Block({0.2f, size.y, 0.2f}, Timber).At(size.x / 2 - 0.05f, 0, size.z / 2 - 0.05f);
    const Shape band = Block({size.x + 0.06f, 0.16f, size.z + 0.06f}, Timber);
    // The upper band ends 0.01 below the top of the wall.
    return Block(size, plaster) + post.Mirrored().Around(2) + band + band.At(0, size.y - 0.17f, 0);
}

Shape StoneWalls(Vec3 size, Color stone) {
    Shape walls = Block(size, stone) + Block({size.x + 0.14f, 0.22f, size.z + 0.14f}, palette::Darker(stone, 0.22f));
    // The places are fractions of the width and height; the pale stones lie on the +z face alone.
    for (const Vec2& place : {Vec2(-0.36f, 0.3f), Vec2(0.37f, 0.74f), Vec2(-0.3f, 0.72f)}) {
        walls += Block({0.34f, 0.18f, 0.08f}, palette::Lighter(stone, 0.3f))
                     .At(place.x * size.x, place.y * size.y, size.z / 2);
    }
    return walls;
}

Shape LogWalls(Vec3 size) {
    constexpr int Courses = 4;
    // For walls 2 high the radius is 0.25 and the courses are 0.5 apart. The logs are drawn 1.12
    // times thicker, so that neighbours overlap and leave no gaps. They line the front only; the
    // block behind closes the other sides.
    const float radius = size.y / Courses / 2;
    const Shape log =
        Log({-size.x / 2 - 0.15f, radius, size.z / 2}, {size.x / 2 + 0.15f, radius, size.z / 2}, radius * 1.12f);
    return Block(size, palette::Darker(palette::Wood, 0.12f)) + log.Repeated(Courses, {0, 2 * radius, 0});
}

Shape Arch(float width, float height, float depth, Color color) {
    const float half = width / 2;
    // Only the right half is listed, from the foot up. A width of 1 and a height of 1.35 give
    // (0.5, 0), (0.5, 0.925) and (0.25, 1.3), so the flat top ends a little below `height`.
    return Extrude(Symmetric({{half, 0}, {half, height - half * 0.85f}, {half * 0.5f, height - half * 0.1f}}), depth)
        .Paint(color);
}

Shape Door(Color leaf, Color frame) {
    return Arch(1.0f, 1.35f, 0.12f, frame) + Arch(0.76f, 1.2f, 0.18f, leaf) +
           Block(Vec3(0.1f), palette::Gold).At(0.22f, 0.55f, 0.1f);
}

Shape Window() {
    // Each layer is 0.03 deeper than the one before, so pane and bars show on both faces. The
    // window is centred on the origin and does not stand on it.
    return Box({0.6f, 0.6f, 0.1f}).Paint(Timber) + Box({0.46f, 0.46f, 0.13f}).Paint(palette::Flame) +
           Box({0.06f, 0.5f, 0.16f}).Paint(Timber) + Box({0.5f, 0.06f, 0.16f}).Paint(Timber);
}

Shape Chimney(float width, float height) {
    // The dark plate lies on top of the iron cap, which ends at height + 0.1, and passes for the
    // opening.
    return Block({width, height, width}, palette::Darker(palette::Stone, 0.12f)).Tapered(0.8f) +
           Block({width, 0.2f, width}, palette::Iron).At(0, height - 0.1f, 0) +
           Block({width * 0.62f, 0.02f, width * 0.62f}, Shadow).At(0, height + 0.1f, 0);
}

Shape Crate(float side) {
    const Shape rim = Block({side + 0.05f, side * 0.16f, side + 0.05f}, palette::Wood);
    // The block is 0.02 higher than the upper rim, whose top is at `side`, so the lid shows above
    // it.
    return Block({side, side + 0.02f, side}, palette::CutWood) + rim + rim.At(0, side * 0.84f, 0);
}

Shape Barrel(float height) {
    return Lathe({{0.33f, 0}, {0.42f, 0.42f}, {0.42f, 0.58f}, {0.33f, 1}, {0, 1}}, 7)
        .Flat()
        .PaintFaces([](const Shape::Vertex& face) {
            // The profile is one unit high, and the middle section from 0.42 to 0.58 becomes the
            // hoop. Scaling comes last and is uniform, so the barrel grows wider with its height.
            const bool isHoop = std::abs(face.position.y - 0.5f) < 0.08f;
            return face.normal.y > 0.9f ? palette::CutWood : (isHoop ? palette::Iron : palette::Wood);
        })
        .Scaled(height);
}

Shape Wheel(float radius) {
    const Shape spoke = Box({2 * radius, 0.08f, 0.09f}).Paint(palette::CutWood);
    // Three bars across the full diameter make six spokes. The wheel is built lying flat and then
    // raised so that its axle is z, the axis about which the "Wheel" joint turns.
    return (Torus(radius, 0.1f, 10, 3).Flat().Paint(Timber) + spoke + spoke.Turned(0, 60, 0) + spoke.Turned(0, 120, 0))
        .Turned(90, 0, 0);
}

Shape ChestLid(Vec3 size, Color planks, Color bands) {
    const auto vault = [&](float length, float grown) {
        const Vec2 reach = Vec2(size.z / 2, size.y) + grown;
        return Extrude(
                   Symmetric(
                       {{reach.x, 0}, reach * Vec2(0.9f, 0.48f), reach * Vec2(0.6f, 0.83f), reach * Vec2(0.22f, 1)}),
                   length)
            .Turned(0, 90, 0);
    };
    return vault(size.x, 0).PaintFaces([=](const Shape::Vertex& face) {
        // Picks planks by their slant. With a height of half the depth, the normals rise by about
        // 0.2, 0.65, 0.91 and 1 from rim to top, so dark and pale alternate. Much flatter or
        // steeper lids shift these values and with them the pattern.
        const bool isPale = std::abs(face.normal.y - 0.72f) < 0.14f || face.normal.y > 0.99f;
        return isPale ? palette::Lighter(planks, 0.1f) : planks;
    }) + vault(size.x * 0.11f, size.y * 0.07f).Paint(bands).At(size.x * 0.36f, -0.01f, 0).Mirrored();
}

void AddFlag(Model& model, std::string_view joint, Vec3 foot, float height, Color color) {
    const Vec3 top = foot + Math::Up * height;
    model.Add(Beam(foot, top, 0.08f, Timber) + Crystal(0.09f, 0.2f, 4).Paint(palette::Gold).At(top));
    // The cloth is placed at `top` in the model's space like the pole, and the joint there makes
    // it turn about the pole. The joint's name decides which track of the animation waves it.
    model.Joint(joint, top)
        .Add(joint, Facet({{0, -0.05f}, {0.85f, -0.3f}, {0, -0.55f}}, 0.1f, {0.25f, -0.3f}).Paint(color).At(top));
}

}  // namespace Zentoria::Content::carpentry
