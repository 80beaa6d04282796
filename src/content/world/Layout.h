#pragma once

#include <span>
#include <string>
#include <vector>

#include "Zentoria.h"
#include "content/buildings/Camp.h"

/// The plan of the islands, from which the ground, its scenery, the navigation mesh and the map are all made.
/// A `Vec2` here is a point of the ground: its y is the world's z, north.
///
///     6 volcano   4 snow     3 haunted wood      (on cliffs, each climbed from the region south of it)
///     5 blossom   1 meadow   2 desert
namespace Zentoria::Content::Layout {

inline constexpr int StageCount = 6;
inline constexpr Vec2 Center{0.0f, 42.0f};
inline constexpr float MapSide = 168.0f;
/// The northern regions' cliffs stand on this line.
inline constexpr float CliffZ = 51.0f;

/// All that lies within `radius` of a line.
struct Capsule {
    Vec2 from;
    Vec2 to;
    float radius = 0.0f;

    /// Negative inside.
    float Distance(Vec2 point) const;
};

enum class SiteKind { Pack, Flock, Elite, Boss, Trees, Rocks, Grass, Chest };

/// What is found in a clearing. A flock circles over the clearing of another site.
struct Site {
    SiteKind kind;
    Vec2 at;
    int count = 1;
    std::string group{};  ///< The key of its spawn group, for enemies.
    std::string enemy{};
};

struct Region {
    int stage = 1;
    float height = 0.0f;
    Rect bounds;                  ///< Of the walkable ground.
    std::vector<Capsule> ground;  ///< Their union is walkable.
    std::vector<Capsule> trails;  ///< Trodden paths, for the eye only.
    std::vector<Site> sites;

    Vec3 OnGround(Vec2 point) const { return {point.x, height, point.y}; }
    /// The first of that kind; there must be one.
    const Site& FirstSite(SiteKind kind) const;
};

struct GateSpot {
    int stage;  ///< That it leads to.
    Vec3 position;
    float yaw;  ///< Of the way through, in degrees from north.
};

/// A one-way leap over ground that cannot be walked.
struct Leap {
    Vec3 from;
    Vec3 to;
};

/// Where the first minutes are played, south of the camp.
inline constexpr Vec3 Start{0.0f, 0.0f, -37.0f};
inline constexpr Vec3 Dagger{1.2f, 0.0f, -33.0f};
inline constexpr Vec3 StartLock{0.0f, 0.0f, -30.0f};
inline constexpr Vec3 SlimeLock{0.0f, 0.0f, -15.6f};
inline constexpr Vec3 Elder{-3.0f, 0.0f, -8.5f};
inline constexpr Vec3 Captain{3.6f, 0.0f, 10.5f};

/// By stage, from 1.
std::span<const Region> Regions();
const Region& RegionOf(int stage);
const BuildingSpots& Buildings();
std::span<const GateSpot> Gates();
std::span<const Leap> Leaps();

/// From the edge of the region's walkable ground; negative inside.
float EdgeDistance(const Region& region, Vec2 point);
/// Whether a building, a gate, a harvest patch or the like stands within `margin` of the point.
bool IsTaken(Vec2 point, float margin = 0.0f);

}  // namespace Zentoria::Content::Layout
