#pragma once

#include "content/kit/Palette.h"
#include "content/kit/Shape.h"

/// The primitives, all white. Round ones are smooth until made `Flat`. The figure in brackets is the number of
/// triangles with the default detail; an enemy has about 500 to spend.
namespace Zentoria::Content::kit::shapes {

// Centred on the origin

/// (12)
Shape Box(Vec3 size);
/// With its edges cut off (44).
Shape BevelledBox(Vec3 size, float bevel);
/// The same, shaded as if the edges were round (44).
Shape RoundedBox(Vec3 size, float radius);
/// (80; 6 sides give 24, 8 give 48, 14 give 168)
Shape Sphere(float radius, int sides = 10);
Shape Ellipsoid(Vec3 radii, int sides = 10);
/// A faceted lump, different for each seed (20; 80 when `fine`). Also a tree's crown or a bush.
Shape Rock(Vec3 radii, int seed = 0, bool fine = false);
/// Lying level (120).
Shape Torus(float radius, float thickness, int sides = 12, int tubeSides = 5);

// Standing on the origin

/// (32)
Shape Cylinder(float radius, float height, int sides = 8);
/// A cylinder with another radius at its top (32).
Shape Drum(float bottomRadius, float topRadius, float height, int sides = 8);
/// (16; 4 sides and `Flat` make a pyramid)
Shape Cone(float radius, float height, int sides = 8);
/// The upper half of an ellipsoid, open below (50).
Shape Dome(Vec3 radii, int sides = 10, int rings = 3);
/// The height includes the round ends (48).
Shape Capsule(float radius, float height, int sides = 8);
/// A faceted, pointed column (20).
Shape Crystal(float radius, float height, int sides = 5);
/// A roof: its ridge runs along z (8).
Shape Wedge(Vec3 size);
/// Spins (radius, height) points around the y axis. List them from bottom to top along the outside; a radius of 0
/// closes an end, and a point given twice makes a sharp edge.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 10);

// Level, one-sided, facing up

Shape Disc(float radius, int sides = 12);
/// A flat ring, or the part of one that spans `degrees` around +z.
Shape Band(float innerRadius, float outerRadius, int sides = 24, float degrees = 360.0f);
/// A filled outline of (x, z) points, which must not cross itself.
Shape Patch(const std::vector<Vec2>& outline);

// From an outline of (x, y) points, in either order, facing +z and centred on z = 0

/// The outline must not cross itself.
Shape Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0.0f);
/// Sharp at the outline and thickest at `peak`, from which all of the outline must be in sight: blades, leaves, stars.
Shape Facet(const std::vector<Vec2>& outline, float depth, Vec2 peak = {});
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);
/// The points of the right half, from bottom to top, and then their mirror images.
std::vector<Vec2> Symmetric(const std::vector<Vec2>& rightHalf);

// Along a path

/// With blunt ends; an end radius of 0 makes a point: horns, tails, vines, handles.
Shape Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 6);
/// A straight tube (24).
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
/// A path of `segments` pieces from `from` to `to`, pulled toward `control`.
std::vector<Vec3> Bow(Vec3 from, Vec3 control, Vec3 to, int segments = 4);

/// The top of a centred ellipsoid down to an uneven rim, which is tucked in: hair, hoods, helmets. `rim` gives the
/// degrees from the top for each heading, -180..180 with 0 at the front.
Shape Shell(Vec3 radii, const std::function<float(float heading)>& rim, int sides = 16, int rings = 4);

}  // namespace Zentoria::Content::kit::shapes
