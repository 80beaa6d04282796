#pragma once

#include "content/kit/Shapes.h"

/// What grows or lies on more than one island, in any colours.
namespace Zentoria::Content::scenery {

using kit::Shape;

/// Faceted, darker below, each face a little different: how all scenery is painted.
Shape Carved(const Shape& shape, Color color);
/// With another colour on the faces that look up: moss, snow, ash.
Shape Capped(const Shape& shape, Color body, Color cap, float steepest = 0.7f);
/// A painted box that stands on the origin.
Shape Block(Vec3 size, Color color);
/// An octahedron around the origin: a berry, an eye, a spark.
Shape Bead(float radius, Color color);

Shape Tuft(Color root, Color tip, float height = 0.34f);
Shape Flowers(Color petals, Color heart, Color leaves);
/// Small flat things lying about: petals, dead leaves.
Shape Flakes(Color color, int seed);
Shape Pebbles(Color color);
Shape Toadstools(Color cap, Color stem);
Shape Bones();
/// A forked line on the ground.
Shape Crack(Color color, float width);

Shape Bush(Color leaves, int seed);
Shape Blooms(Color color);  ///< To put on a `Bush`.
Shape Boulder(Color body, Color cap, int seed);
Shape Crystals(Color root, Color tip);
Shape Pine(Color needles, Color rims, int tiers);
Shape Broadleaf(Color bark, Color leaves, Color top, int seed);
Shape DeadTree(Color bark);
/// Horns and all, about a unit wide.
Shape Skull();

}  // namespace Zentoria::Content::scenery
