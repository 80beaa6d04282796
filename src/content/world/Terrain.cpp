/*
 * Turns the regions of the layout into floors and walls for physics and into a baked navigation
 * mesh. TraceGround cuts each region into small polygons by the sign of its edge distance. The
 * walls are raised from the edge points it reports and the mesh is made from its polygons, so both
 * follow the same outline.
 */
#include "content/world/Terrain.h"

#include <array>
#include <cmath>

#include "content/scenes/GameLayers.h"
#include "content/world/Layout.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Collider.h"

namespace Zentoria::Content {
namespace {

constexpr float WallHeight = 5.0f;
constexpr float FloorThickness = 1.0f;

/// Walks a grid of unit squares over the region and hands `visit` the walkable part of each as a convex polygon, and
/// those of its corners that lie on the region's edge.
template <class Visit>
void TraceGround(const Layout::Region& region, Visit visit) {
    // The grid reaches past the bounds on every side, so that the outline closes within it. Bounds
    // from 0 to 10 give 13 points, from -0.5 to 11.5.
    const Vec2 origin = glm::floor(region.bounds.min) - 0.5f;
    const glm::ivec2 size = glm::ivec2(glm::ceil(region.bounds.max - origin)) + 2;
    std::vector<float> distances;
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            distances.push_back(Layout::EdgeDistance(region, origin + Vec2(x, z)));
        }
    }
    const auto distanceAt = [&](glm::ivec2 at) { return distances[at.y * size.x + at.x]; };

    const std::array<glm::ivec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    std::vector<Vec3> polygon;
    std::vector<Vec3> edge;
    for (int z = 0; z + 1 < size.y; ++z) {
        for (int x = 0; x + 1 < size.x; ++x) {
            polygon.clear();
            edge.clear();
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const glm::ivec2 a = glm::ivec2(x, z) + corners[i];
                const glm::ivec2 b = glm::ivec2(x, z) + corners[(i + 1) % corners.size()];
                if (distanceAt(a) < 0.0f) {
                    polygon.push_back(region.OnGround(origin + Vec2(a)));
                }
                // The edge crosses this side where the distance, taken as linear, is zero: -0.3 at
                // a and 0.5 at b give a share of 0.375. The signs differ, so the divisor is never
                // zero. Around a square they change an even number of times, hence edge holds 0, 2
                // or 4 points.
                if ((distanceAt(a) < 0.0f) != (distanceAt(b) < 0.0f)) {
                    const float share = distanceAt(a) / (distanceAt(a) - distanceAt(b));
                    polygon.push_back(region.OnGround(origin + glm::mix(Vec2(a), Vec2(b), share)));
                    edge.push_back(polygon.back());
                }
            }
            // Also called with empty lists for squares outside the region. Both lists are reused,
            // so a visitor must copy what it keeps.
            visit(polygon, edge);
        }
    }
}

/// Regions of one height run into each other at the gates, where neither has an edge.
bool LiesInAnother(const Layout::Region& region, Vec3 point) {
    return std::ranges::any_of(Layout::Regions(), [&](const Layout::Region& other) {
        // Compares addresses, so the region must be an element of Regions() itself. The point has
        // to be more than 0.3 inside the other one; where regions merely touch, the wall stays.
        return &other != &region && Layout::EdgeDistance(other, {point.x, point.z}) < -0.3f;
    });
}

std::vector<Vec3> WallOf(const Layout::Region& region) {
    const Vec3 up{0.0f, WallHeight, 0.0f};
    std::vector<Vec3> wall;
    TraceGround(region, [&](std::span<const Vec3>, std::span<const Vec3> edge) {
        for (std::size_t i = 0; i + 1 < edge.size(); i += 2) {
            const Vec3 a = edge[i];
            const Vec3 b = edge[i + 1];
            if (!LiesInAnother(region, (a + b) * 0.5f)) {
                wall.insert(wall.end(), {a, b, b + up, a, b + up, a + up});
            }
        }
    });
    return wall;
}

}  // namespace

void AddTerrainColliders(Node& parent) {
    for (const Layout::Region& region : Layout::Regions()) {
        const Vec2 size = region.bounds.max - region.bounds.min;
        const Vec3 middle = region.OnGround(region.bounds.min + size * 0.5f);
        // Lowered by half its thickness, so that the top of the box is level with the region's
        // ground. The box fills the whole bounds; it is the wall that follows the outline.
        Node& floor = parent.AddChild("Floor", middle - Vec3(0.0f, FloorThickness * 0.5f, 0.0f));
        floor.SetLayer(GameLayers::Ground);
        floor.Add<BoxCollider>(Vec3(size.x, FloorThickness, size.y));

        Node& wall = parent.AddChild("Wall");
        wall.SetLayer(GameLayers::Obstacle);
        wall.Add<MeshCollider>(WallOf(region));
    }
}

std::vector<std::byte> BakeNavigation() {
    std::vector<Vec3> triangles;
    for (const Layout::Region& region : Layout::Regions()) {
        TraceGround(region, [&](std::span<const Vec3> polygon, std::span<const Vec3>) {
            // A fan around the first point, which works because the polygon is convex: five points
            // give three triangles, fewer than three give none.
            for (std::size_t i = 2; i < polygon.size(); ++i) {
                triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
            }
        });
    }
    NavMeshBaker baker;
    baker.AddGround(triangles);
    return baker.Bake();
}

}  // namespace Zentoria::Content
