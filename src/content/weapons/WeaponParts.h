#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/kit/Shapes.h"

/// What weapons are made of. They are drawn upright, as on a sheet of paper: the grip at the origin, the blade or
/// barrel along +y, and the side that their icon shows toward +z.
namespace Zentoria::Content::weapons {

using kit::Shape;

/// How a rarity shows on a weapon.
struct Grade {
    int rank = 1;  ///< From 1, common, to 8.
    Color jewel;
    Color metal;  ///< Of guards, bands and pommels.

    static Grade OfRank(int rank);
};

/// Its row in the weapon table, which names it by `prefab`, gives its rarity and so its grade.
struct Design {
    std::string_view prefab;  ///< As in the weapon table, where it names the icon too.
    Shape (*make)(const Grade& grade);
    bool skillWindsUp = false;  ///< Its skill needs a timing event for the wind-up before the one for the blow.
};

/// A category's weapons, from the commonest to the rarest, of any number.
using Series = std::span<const Design>;

Series Daggers();
Series Swords();
Series MorningStars();
Series CrossBows();
Series Guns();
Series Wands();

/// A cut across a blade.
struct Section {
    float y = 0.0f;
    float halfWidth = 0.0f;
    float x = 0.0f;  ///< Of its spine.
};

/// With a ridge along its spine and two sharp edges: also a leaf, a feather or a flame.
Shape Blade(const std::vector<Section>& sections, Color spine, Color edge);
/// A pointed blade that stands on the origin.
Shape Leaf(float length, float halfWidth, Color spine, Color edge);
/// A cut stone that shows on both sides of what it is set in.
Shape Jewel(float radius, Color color);
/// A cone from a point along a direction, which gives its length too.
Shape Spike(Vec3 from, Vec3 direction, float radius, Color color);
/// A ring of metal around the y axis.
Shape Collar(float y, float radius, Color color);
Shape Star(float radius, int points, Color color);
/// A flash of lightning that stands on the origin.
Shape Lightning(float length, Color color);
/// Looks along +z.
Shape Skull(float radius, Color eyes);
/// Three tongues that stand on the origin.
Shape Blaze(float height);

/// A handle around the origin, with its pommel.
Shape Grip(const Grade& grade, float halfLength, Color color);
/// What rarity adds at that height: nothing at first, then a jewel, then fins, and at last a pair of wings.
Shape Ornament(const Grade& grade, float y, float size = 1.0f);

}  // namespace Zentoria::Content::weapons
